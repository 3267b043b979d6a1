// A mouse competition: its length, reward, what unlocks it, how many mice enter and the
// attribute requirements they are measured against.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"
#include "config/mouse/PropertyDemand.h"

namespace cfg::mouse {

class MouseMatchConfig : public RowBase {
public:
    static std::unique_ptr<MouseMatchConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::string Des;
    std::string Des_l10n_key;
    int32_t DifficultyStar = 0;
    int32_t Time = 0;
    std::vector<std::unique_ptr<item::ItemPair>> Reward;
    int32_t UnlockId = 0;
    int32_t MouseNum = 0;
    std::vector<std::unique_ptr<PropertyDemand>> PropertyDemandList;
};

class TbMouseMatchConfig : public MapTable<MouseMatchConfig> {
public:
    TbMouseMatchConfig() : MapTable("mouse_tbmousematchconfig", [](const MouseMatchConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::mouse
