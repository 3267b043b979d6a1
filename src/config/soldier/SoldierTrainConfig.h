// The headquarters trainings: each raises one attribute level by level for a money cost.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"
#include "config/property/PropertyValueList.h"

namespace cfg::soldier {

class SoldierTrainConfig : public RowBase {
public:
    static std::unique_ptr<SoldierTrainConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    int32_t MaxLevel = 0;
    // Owned by the row and null until Deserialize sets it; check it before use, as Resolve does.
    std::unique_ptr<property::PropertyValueList> Property;
    std::vector<std::unique_ptr<item::ItemPair>> CostItems;
    std::string Name;
    std::string Name_l10n_key;
    std::string Desc;
    std::string Desc_l10n_key;
    // Holds no value when the row names no item, which differs from naming id 0.
    std::optional<int32_t> UnLockItem;
    // Borrowed from the item table, not owned; it stays null until Resolve looks up UnLockItem.
    const item::ItemConfig* UnLockItem_Ref = nullptr;
};

class TbSoldierTrainConfig : public MapTable<SoldierTrainConfig> {
public:
    TbSoldierTrainConfig()
        : MapTable("soldier_tbsoldiertrainconfig", [](const SoldierTrainConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::soldier
