/*
 * Builds one training row from JSON, links it to the rows it refers to and translates its texts.
 * Resolve and TranslateText work on fields that Deserialize fills, so it has to come first.
 */
#include "config/soldier/SoldierTrainConfig.h"

#include "config/item/ItemConfig.h"

namespace cfg::soldier {

std::unique_ptr<SoldierTrainConfig> SoldierTrainConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<SoldierTrainConfig>();
    row->Id = json.Int("Id");
    row->MaxLevel = json.Int("MaxLevel");
    row->Property = json.Record<property::PropertyValueList>("Property");
    row->CostItems = json.RecordList<item::ItemPair>("CostItems");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Desc", row->Desc, row->Desc_l10n_key);
    row->UnLockItem = json.NullableInt("UnLockItem");
    return row;
}

void SoldierTrainConfig::Resolve(const Registry& registry) {
    // Property is a pointer that may be empty, so it is checked before its own links are resolved.
    if (Property) Property->Resolve(registry);
    ResolveAll(CostItems, registry);
    UnLockItem_Ref = registry.Find<item::ItemConfig>("item.TbItemConfig", UnLockItem);
}

void SoldierTrainConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Desc, Desc_l10n_key, translator);
}

}  // namespace cfg::soldier
