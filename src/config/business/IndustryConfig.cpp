/*
 * Builds an industry row in two steps: Deserialize copies the columns, then Resolve links the item
 * pairs and the unlock item to rows reached through the registry. TranslateText handles the two
 * text columns by their stored keys.
 */
#include "config/business/IndustryConfig.h"

#include "config/item/ItemConfig.h"

namespace cfg::business {

std::unique_ptr<IndustryConfig> IndustryConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<IndustryConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Desc", row->Desc, row->Desc_l10n_key);
    row->Quality = json.Enum<cfg::Quality>("Quality");
    row->Cycle = json.Float("Cycle");
    // List lengths are not compared with MaxLevel here; CheckLevelLists covers that. MaxLevel 3
    // needs 4 Income entries and 3 CostItem entries.
    row->MaxLevel = json.Int("MaxLevel");
    row->ExtraItem = json.RecordList<item::ItemPair>("ExtraItem");
    row->Income = json.RecordList<item::ItemPair>("Income");
    row->CostItem = json.RecordList<item::ItemPair>("CostItem");
    row->UnLockItem = json.Int("UnLockItem");
    return row;
}

void IndustryConfig::Resolve(const Registry& registry) {
    ResolveAll(ExtraItem, registry);
    ResolveAll(Income, registry);
    ResolveAll(CostItem, registry);
    UnLockItem_Ref = registry.Find<item::ItemConfig>("item.TbItemConfig", UnLockItem);
}

void IndustryConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Desc, Desc_l10n_key, translator);
}

}  // namespace cfg::business
