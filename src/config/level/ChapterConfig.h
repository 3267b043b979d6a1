// The campaign chapters: each a list of levels in play order, unlocked by fame and money.
#pragma once

#include "config/core/Table.h"
#include "config/item/ItemPair.h"

namespace cfg::level {

class LevelConfig;

class ChapterConfig : public RowBase {
public:
    static std::unique_ptr<ChapterConfig> Deserialize(const Json& json);
    void Resolve(const Registry& registry) override;
    void TranslateText(const Translator& translator) override;

    int32_t Id = 0;
    std::string Name;
    std::string Name_l10n_key;
    int32_t FameLimit = 0;
    std::vector<int32_t> LevelList;
    // One entry per id of LevelList, null where the id has no row.
    std::vector<const LevelConfig*> LevelList_Ref;
    std::unique_ptr<item::ItemPair> ItemCost;
};

class TbChapterConfig : public MapTable<ChapterConfig> {
public:
    TbChapterConfig() : MapTable("level_tbchapterconfig", [](const ChapterConfig& r) { return r.Id; }) {}
};

}  // namespace cfg::level
