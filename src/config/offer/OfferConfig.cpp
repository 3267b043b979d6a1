/*
 * Reads a bounty with its owned rewards, links the reward items in Resolve and translates the
 * name.
 */
#include "config/offer/OfferConfig.h"

namespace cfg::offer {

std::unique_ptr<OfferConfig> OfferConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<OfferConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    row->DifficultyStar = json.Int("DifficultyStar");
    row->DifficultyCorrection = json.Float("DifficultyCorrection");
    // Both bounds stay plain ids that Resolve does not look up, so a MinLevelId of 0 needs no
    // level row behind it.
    row->MinLevelId = json.Int("MinLevelId");
    row->MaxLevelId = json.Int("MaxLevelId");
    row->Weight = json.Int("Weight");
    row->Reward = json.RecordList<item::ItemPair>("Reward");
    return row;
}

void OfferConfig::Resolve(const Registry& registry) { ResolveAll(Reward, registry); }

void OfferConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::offer
