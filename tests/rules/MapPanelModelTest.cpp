// A chapter's map: the path keeps every level on the map and climbs level by level, a long
// chapter scrolls while a short one fills the view, the map opens at the level to play, and a
// tap opens only a level that can be fought.
#include "TimedRulesDocs.h"
#include "rules/MapPanelModel.h"

#include <gmock/gmock.h>

#include <cmath>

using mg::MapPanelModel;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {
// TimedDocs: chapter 1 of 1001–1005 (free), chapter 2 of 2001–2005 (500 money, 200 fame); every
// level there stands alone (no previous level), so an unlocked chapter is open throughout.
struct MapWorld : RulesWorld {
    MapWorld() : RulesWorld(mg::test::TimedDocs()) {
        P().CurrentChapterID = 1;
        P().GetChapter(1).isUnlock = true;
    }
};
}  // namespace

TEST(ChapterMap, ThePathClimbsLevelByLevelWithinTheMap) {
    // Chapters of 5, 7 and 10 levels: one copy of the picture, one, two.
    auto docs = mg::test::TimedDocs();
    std::vector<std::string> levels;
    std::vector<int> ten;
    for (int k = 1; k <= 10; ++k) {
        levels.push_back(mg::test::LevelRow(3000 + k, 3, {{1001, 1}}));
        ten.push_back(3000 + k);
    }
    for (int k = 1; k <= 5; ++k) levels.push_back(mg::test::LevelRow(1000 + k, 1, {{1001, k}}));
    for (int k = 1; k <= 7; ++k) levels.push_back(mg::test::LevelRow(2000 + k, 2, {{1001, k}}));
    docs.Set("level_tblevelconfig", mg::test::Doc(levels));
    docs.Set("level_tbchapterconfig",
             mg::test::Doc({mg::test::ChapterRow(1, {1001, 1002, 1003, 1004, 1005}, 0, 0),
                            mg::test::ChapterRow(2, {2001, 2002, 2003, 2004, 2005, 2006, 2007}, 0, 0),
                            mg::test::ChapterRow(3, ten, 0, 0)}));
    RulesWorld w(docs);
    struct Case {
        int chapter;
        int tiles;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}}) {
        MapPanelModel model(w.M(), c.chapter);
        EXPECT_EQ(model.TileCount(), c.tiles) << c.chapter;
        const float height = model.ContentHeight(0);
        EXPECT_FLOAT_EQ(height, MapPanelModel::kTileHeight * static_cast<float>(c.tiles));
        for (int i = 0; i < model.LevelCount(); ++i) {
            const mg::MapPoint p = model.LevelPoint(i);
            // A level button (120 wide and high) stays whole on the map.
            EXPECT_LE(std::abs(p.x), MapPanelModel::kTileWidth / 2 - 60) << c.chapter << " " << i;
            EXPECT_GE(p.y, 60.0f) << c.chapter << " " << i;
            EXPECT_LE(p.y, height - 60.0f) << c.chapter << " " << i;
            if (i > 0) {
                EXPECT_GT(p.y, model.LevelPoint(i - 1).y) << c.chapter << " " << i;
            }
        }
    }
    // A view taller than the picture is filled.
    EXPECT_FLOAT_EQ(MapPanelModel(w.M(), 1).ContentHeight(1500), 1500);
}

TEST(ChapterMap, OpensAtTheLevelToPlayAndTapsOnlyFightableLevels) {
    MapWorld w;
    MapPanelModel first(w.M(), 1);
    EXPECT_EQ(first.FocusIndex(), 0);
    EXPECT_EQ(first.TapLevel(0), 1001);
    w.M().LevelComplete(1001);
    w.M().LevelComplete(1002);
    EXPECT_EQ(first.TapLevel(1), 1002) << "a won level can be fought again";
    EXPECT_EQ(first.TapLevel(9), std::nullopt);

    MapPanelModel second(w.M(), 2);
    EXPECT_EQ(second.ChapterIndex(), 1);
    EXPECT_EQ(second.TapLevel(0), std::nullopt);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("请先解锁本章"));
    w.M().AddItem(10003, 200);
    w.M().AddItem(10001, 500);
    EXPECT_FALSE(second.Unlock()) << "chapter 1 is not played through";
    for (const int32_t id : w.tables->TbChapterConfig().Get(1).LevelList) w.M().LevelComplete(id);
    w.P().Package.Find(10003)->num = 0;
    EXPECT_FALSE(second.Unlock()) << "short of fame";
    w.M().AddItem(10003, 200);
    w.M().AddItem(10001, 500);
    EXPECT_TRUE(second.Unlock());
    EXPECT_TRUE(second.Chapter().unlocked);
    EXPECT_EQ(second.TapLevel(0), 2001);
    EXPECT_THROW(MapPanelModel(w.M(), 9), std::out_of_range);
}

TEST(ChapterMap, FocusFallsOnTheLastWonLevelWhenNoneIsOpen) {
    MapWorld w;
    for (int id = 1001; id <= 1005; ++id) w.M().LevelComplete(id);
    EXPECT_EQ(MapPanelModel(w.M(), 1).FocusIndex(), 4);
}
