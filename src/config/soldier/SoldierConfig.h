// The soldier types: their base combat values, recruitment cost and unlocking item.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"

namespace cfg::soldier {

// A row owns its cost lines through unique_ptr but only borrows the item it links to, so that item
// must outlive the row.
class SoldierConfig : public RowBase {
public:
    static std::unique_ptr<SoldierConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    float BaseAtk = 0;
    float BaseHp = 0;
    float BaseCd = 0;
    int32_t BaseSoliderValue = 0;
    std::string Img;
    std::string Spine;
    std::vector<std::unique_ptr<item::ItemPair>> CostItems;
    std::string Name;
    std::string Name_l10n_key;
    std::string Desc;
    std::string Desc_l10n_key;
    // Optional, so that having no unlocking item stays distinct from an id of 0.
    std::optional<int32_t> UnLockItem;
    const item::ItemConfig* UnLockItem_Ref = nullptr;
};

// The lambda tells MapTable to key the rows by their Id.
class TbSoldierConfig : public MapTable<SoldierConfig> {
public:
    TbSoldierConfig() : MapTable("soldier_tbsoldierconfig", [](const SoldierConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::soldier
