// One weighted item of a draw pool: the item, how many the draw gives, and its shown grade.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::item {
class ItemConfig;
}

namespace cfg::draw {

class DrawItemPair : public RowBase {
public:
    static std::unique_ptr<DrawItemPair> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    int32_t Num = 0;
    int32_t Weight = 0;
    cfg::Quality Quality = cfg::Quality::White;
    const item::ItemConfig* Id_Ref = nullptr;
};

}  // namespace cfg::draw
