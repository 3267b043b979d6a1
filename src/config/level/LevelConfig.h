// The campaign levels: the level before each, its enemy force and the reward for a win.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"
#include "config/soldier/SoldierPair.h"

namespace cfg::level {

class LevelConfig : public RowBase {
public:
    static std::unique_ptr<LevelConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    std::optional<int32_t> PreviousId;
    const LevelConfig* PreviousId_Ref = nullptr;
    int32_t BelongChapter = 0;
    std::string Title;
    std::vector<std::unique_ptr<soldier::SoldierPair>> SoldierList;
    std::vector<std::unique_ptr<item::ItemPair>> Reward;
};

class TbLevelConfig : public MapTable<LevelConfig> {
public:
    TbLevelConfig() : MapTable("level_tblevelconfig", [](const LevelConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::level
