#include "config/item/ItemConfig.h"

namespace cfg::item {

std::unique_ptr<ItemConfig> ItemConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<ItemConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Desc", row->Desc, row->Desc_l10n_key);
    row->Icon = json.String("Icon");
    row->Quality = json.Enum<cfg::Quality>("Quality");
    row->Type = json.Enum<cfg::ItemType>("Type");
    row->UseType = json.Enum<cfg::ItemUseType>("UseType");
    row->UseCategory = json.Enum<cfg::ItemUseCategory>("UseCategory");
    row->CustomArgs = json.IntList("CustomArgs");
    row->Tab = json.Enum<cfg::ItemTab>("Tab");
    return row;
}

std::vector<ItemRandomEntry> ItemConfig::RandomEntries() const {
    std::vector<ItemRandomEntry> entries;
    if (CustomArgs.empty()) return entries;
    const size_t triples = (CustomArgs.size() - 1) / 3;
    entries.reserve(triples);
    for (size_t t = 0; t < triples; ++t) {
        const size_t i = 1 + 3 * t;
        entries.push_back(ItemRandomEntry{CustomArgs[i], CustomArgs[i + 1], CustomArgs[i + 2]});
    }
    return entries;
}

void ItemConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Desc, Desc_l10n_key, translator);
}

}  // namespace cfg::item
