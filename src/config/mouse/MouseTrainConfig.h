// A mouse training course: its cost (a course may be free) and the weighted star outcomes
// one training rolls from.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"
#include "config/mouse/MouseTrainPair.h"

namespace cfg::mouse {

class MouseTrainConfig : public RowBase {
public:
    static std::unique_ptr<MouseTrainConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    int32_t Type = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::unique_ptr<item::ItemPair> CostItem;  // null: the course costs nothing
    std::vector<std::unique_ptr<MouseTrainPair>> Pool;
};

class TbMouseTrainConfig : public MapTable<MouseTrainConfig> {
public:
    TbMouseTrainConfig() : MapTable("mouse_tbmousetrainconfig", [](const MouseTrainConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::mouse
