/*
 * Reads a soldier type with its base values, owned costs and two texts; Resolve then links the
 * cost items and the unlock item, and TranslateText handles the name and description.
 */
#include "config/soldier/SoldierConfig.h"

#include "config/item/ItemConfig.h"

namespace cfg::soldier {

std::unique_ptr<SoldierConfig> SoldierConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<SoldierConfig>();
    row->Id = json.Int("Id");
    row->BaseAtk = json.Float("BaseAtk");
    row->BaseHp = json.Float("BaseHp");
    row->BaseCd = json.Float("BaseCd");
    row->BaseSoliderValue = json.Int("BaseSoliderValue");
    row->Img = json.String("Img");
    row->Spine = json.String("Spine");
    row->CostItems = json.RecordList<item::ItemPair>("CostItems");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Desc", row->Desc, row->Desc_l10n_key);
    // Nullable, so a soldier without an unlock item is told apart from one that names id 0.
    row->UnLockItem = json.NullableInt("UnLockItem");
    return row;
}

void SoldierConfig::Resolve(const Registry& registry) {
    // The costs are records inside this row, so their own Resolve fills their pointers; the unlock
    // item is a bare id and is looked up here directly.
    ResolveAll(CostItems, registry);
    UnLockItem_Ref = registry.Find<item::ItemConfig>("item.TbItemConfig", UnLockItem);
}

void SoldierConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Desc, Desc_l10n_key, translator);
}

}  // namespace cfg::soldier
