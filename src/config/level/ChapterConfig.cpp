/*
 * Builds a chapter from its document, then fills LevelList_Ref and links the cost item in Resolve;
 * before that a chapter knows its levels by id alone.
 */
#include "config/level/ChapterConfig.h"

#include "config/level/LevelConfig.h"

namespace cfg::level {

std::unique_ptr<ChapterConfig> ChapterConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<ChapterConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    row->FameLimit = json.Int("FameLimit");
    row->LevelList = json.IntList("LevelList");
    row->ItemCost = json.Record<item::ItemPair>("ItemCost");
    return row;
}

void ChapterConfig::Resolve(const Registry& registry) {
    LevelList_Ref = registry.FindList<LevelConfig>("level.TbLevelConfig", LevelList);
    // The cost is a record owned by this row, so the chapter passes the call on to it; the check
    // covers a null cost.
    if (ItemCost) ItemCost->Resolve(registry);
}

void ChapterConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::level
