/*
 * Loads a souvenir row with its nested perks and upgrade materials. Resolve and TranslateText pass
 * their work on to both nested lists, so a new nested list has to be added to each.
 */
#include "config/collection/CollectionConfig.h"

namespace cfg::collection {

std::unique_ptr<CollectionConfig> CollectionConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<CollectionConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    json.Text("Desc", row->Desc, row->Desc_l10n_key);
    row->Icon = json.String("Icon");
    row->Quality = json.Enum<cfg::Quality>("Quality");
    row->Perks = json.RecordList<CollectionPerkBase>("Perks");
    row->CanDraw = json.Bool("CanDraw");
    // With 2 elements, levels 0 and 1 can still be upgraded and level 2 is the top.
    row->StarUpMatList = json.RecordList<item::ItemPairList>("StarUpMatList");
    return row;
}

void CollectionConfig::Resolve(const Registry& registry) {
    ResolveAll(Perks, registry);
    ResolveAll(StarUpMatList, registry);
}

void CollectionConfig::TranslateText(const Translator& translator) {
    Translate(Name, Name_l10n_key, translator);
    Translate(Desc, Desc_l10n_key, translator);
    TranslateAll(Perks, translator);
    TranslateAll(StarUpMatList, translator);
}

}  // namespace cfg::collection
