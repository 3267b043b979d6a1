// What a chapter's map shows, without its widgets: the chapter's levels in play order placed
// along a winding path that climbs the map (locked, open or won), what a tap on a level does,
// and the chapter's unlock while it is locked. Built on the campaign screen's model, so the map
// and the chapter list never disagree.
#pragma once

#include "rules/CampaignPanelModel.h"

#include <cstdint>
#include <optional>

namespace mg {

struct MapPoint {
    float x = 0;  // from the map's centre line, design pixels
    float y = 0;  // up from the bottom of the map's content
};

class MapPanelModel {
public:
    // The map is the map picture (bg_map, 720×1280) stacked upwards as often as the levels
    // need; each copy carries kLevelsPerTile levels on the stops of the path drawn on it.
    static constexpr float kTileWidth = 720.0f;
    static constexpr float kTileHeight = 1280.0f;
    static constexpr int kLevelsPerTile = 7;

    MapPanelModel(MainManager& main, int32_t chapterId);

    int32_t ChapterId() const { return chapterId_; }
    // The chapter's place in the chapter table (0 for the first).
    int ChapterIndex() const { return chapterIndex_; }
    // The chapter as the campaign screen shows it (levels, states, unlock).
    CampaignChapterView Chapter() const;
    int LevelCount() const;
    // Where level `index` (0-based, play order) sits on the map.
    MapPoint LevelPoint(int index) const;
    // How many copies of the map picture the chapter's levels need (at least one).
    int TileCount() const;
    // The map's content height: the copies of the picture, at least `viewHeight`.
    float ContentHeight(float viewHeight) const;
    // The level to scroll to on opening: the first open one, else the last won one, else the first.
    int FocusIndex() const;
    // A tap on level `index`: its id when it can be fought (the level pop-up opens), otherwise
    // none with a tip saying what is missing.
    std::optional<int32_t> TapLevel(int index);
    // The chapter's unlock, as on the campaign screen.
    bool Unlock();

private:
    MainManager& main_;
    int32_t chapterId_;
    int chapterIndex_ = -1;
};

}  // namespace mg
