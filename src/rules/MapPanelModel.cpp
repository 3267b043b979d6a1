/*
 * Places a chapter's levels on the stacked map picture and answers for opening, tapping and
 * unlocking. The constructor resolves the chapter id to its table index and throws if there is
 * none, so the later calls can rely on that index. States come from a CampaignPanelModel built
 * anew for each call, so nothing is cached here between a win or an unlock and the next question.
 */
#include "rules/MapPanelModel.h"

#include "config/Tables.h"
#include "rules/MainManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
// The stops of the path drawn on the map picture, from its top-left corner (y downwards), in
// the order the path climbs.
constexpr MapPoint kPathStops[MapPanelModel::kLevelsPerTile] = {
    {120, 1100}, {260, 960}, {200, 780}, {420, 700}, {560, 560}, {400, 400}, {520, 220}};
}  // namespace

MapPanelModel::MapPanelModel(MainManager& main, int32_t chapterId) : main_(main), chapterId_(chapterId) {
    const auto& chapters = main_.Tables().TbChapterConfig().DataList();
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i]->Id == chapterId) chapterIndex_ = static_cast<int>(i);
    }
    if (chapterIndex_ < 0) throw std::out_of_range("level_tbchapterconfig: no chapter " + std::to_string(chapterId));
}

CampaignChapterView MapPanelModel::Chapter() const { return CampaignPanelModel(main_).Chapter(chapterIndex_); }

int MapPanelModel::LevelCount() const {
    return static_cast<int>(main_.Tables().TbChapterConfig().Get(chapterId_).LevelList.size());
}

// Stops are measured down from the picture's top left, so y is flipped and x is shifted to the
// centre line. Index 8 is tile 1, stop 1 (260, 960): x = 260 - 360 = -100, y = 1280 + (1280 - 960)
// = 1600.
MapPoint MapPanelModel::LevelPoint(int index) const {
    const int tile = index / kLevelsPerTile;
    const MapPoint& stop = kPathStops[index % kLevelsPerTile];
    return {stop.x - kTileWidth / 2.0f, kTileHeight * static_cast<float>(tile) + (kTileHeight - stop.y)};
}

// Rounds up: 7 levels give 13 / 7 = 1 picture, 8 give 14 / 7 = 2.
int MapPanelModel::TileCount() const { return std::max(1, (LevelCount() + kLevelsPerTile - 1) / kLevelsPerTile); }

float MapPanelModel::ContentHeight(float viewHeight) const {
    return std::max(kTileHeight * static_cast<float>(TileCount()), viewHeight);
}

int MapPanelModel::FocusIndex() const {
    const CampaignChapterView chapter = Chapter();
    int lastWon = -1;
    for (size_t i = 0; i < chapter.levels.size(); ++i) {
        if (chapter.levels[i].state == CampaignLevelState::Open) return static_cast<int>(i);
        if (chapter.levels[i].state == CampaignLevelState::Won) lastWon = static_cast<int>(i);
    }
    return std::max(lastWon, 0);
}

std::optional<int32_t> MapPanelModel::TapLevel(int index) {
    const CampaignChapterView chapter = Chapter();
    if (index < 0 || index >= static_cast<int>(chapter.levels.size())) return std::nullopt;
    const CampaignLevelView& level = chapter.levels[static_cast<size_t>(index)];
    // A won level returns its id too, so it can be fought again.
    if (level.state != CampaignLevelState::Locked) return level.id;
    main_.Presenter().ShowTip(chapter.unlocked ? "请先通关上一关" : "请先解锁本章");
    return std::nullopt;
}

bool MapPanelModel::Unlock() { return CampaignPanelModel(main_).Unlock(chapterId_); }

}  // namespace mg
