// One weighted souvenir of a draw pool, with the grade it is shown with.
#pragma once

#include "config/common/CommonEnums.h"
#include "config/core/Json.h"
#include "config/core/RowBase.h"

namespace cfg::collection {
class CollectionConfig;
}

namespace cfg::draw {

class DrawCollectionPair : public RowBase {
public:
    static std::unique_ptr<DrawCollectionPair> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;

    int32_t Id = 0;
    int32_t Weight = 0;
    cfg::Quality Quality = cfg::Quality::White;
    const collection::CollectionConfig* Id_Ref = nullptr;
};

}  // namespace cfg::draw
