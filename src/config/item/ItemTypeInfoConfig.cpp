/*
 * Reads a category and its name together with the localisation key, which stays beside the name
 * because TranslateText needs both; the row refers to no other table.
 */
#include "config/item/ItemTypeInfoConfig.h"

namespace cfg::item {

std::unique_ptr<ItemTypeInfoConfig> ItemTypeInfoConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<ItemTypeInfoConfig>();
    row->ItemType = json.Enum<cfg::ItemType>("ItemType");
    json.Text("Name", row->Name, row->Name_l10n_key);
    return row;
}

void ItemTypeInfoConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::item
