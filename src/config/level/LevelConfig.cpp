/*
 * Reads a level with its owned soldier and reward records, then links the level before it and
 * passes Resolve on to both lists.
 */
#include "config/level/LevelConfig.h"

namespace cfg::level {

std::unique_ptr<LevelConfig> LevelConfig::Deserialize(const Json& json) {
    auto row = std::make_unique<LevelConfig>();
    row->Id = json.Int("Id");
    json.Text("Name", row->Name, row->Name_l10n_key);
    // Optional, so a level without a predecessor stays distinct from one whose predecessor has id
    // 0.
    row->PreviousId = json.NullableInt("PreviousId");
    row->BelongChapter = json.Int("BelongChapter");
    row->Title = json.String("Title");
    row->SoldierList = json.RecordList<soldier::SoldierPair>("SoldierList");
    row->Reward = json.RecordList<item::ItemPair>("Reward");
    return row;
}

void LevelConfig::Resolve(const Registry& registry) {
    // The target is a row of the same table and may not exist yet while this one is being read, so
    // the lookup waits for Resolve.
    PreviousId_Ref = registry.Find<LevelConfig>("level.TbLevelConfig", PreviousId);
    ResolveAll(SoldierList, registry);
    ResolveAll(Reward, registry);
}

void LevelConfig::TranslateText(const Translator& translator) { Translate(Name, Name_l10n_key, translator); }

}  // namespace cfg::level
