// A chapter's map, opened by taps from the campaign screen on a new game: chapter 1's levels on
// the path with 1-1 open and the rest locked, a tap on 1-1 opening its level pop-up, and the
// locked chapter 2 with its unlock, its badge once the player can pay, and the unlock by a tap.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MathTools.h"
#include "framework/kit/Badge.h"
#include "host/ui/ScrollList.h"
#include "rules/MainManager.h"
#include "screens/campaign/LevelPop.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

// Drives a chapter's map in a full session and judges it by node texts, active flags and tips.
// SetUp leaves each test on the campaign screen; OpenMap then taps a chapter's row. At, TextAt and
// Click take paths below the map panel, while pop-ups and other panels need full paths through the
// scene. The tests also change progress and items directly through game->Main(), then run frames
// so the open map can catch up before it is read.
class MapPanelTest : public test::ScreenSessionWorld {
protected:
    MapPanelTest() : ScreenSessionWorld("map_panel") {}
    const std::string map = "UGUI/Panels/MapPanel/";

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Campaignbtn"));
        Frames(30);
    }
    // Rows count from 0, so OpenMap(1) opens chapter 2.
    void OpenMap(int row) {
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/CampaignPanel/List/Content/Row" + std::to_string(row) + "/mapBtn"));
        Frames(30);
        ASSERT_NE(At(""), nullptr);
    }
    // An empty path asks for the panel itself, and null then means the map is closed.
    host::Node* At(const std::string& path) { return screens->Scene().Find(map + path); }
    // A missing node or one without a text comes back as a marker holding the path, so a failed
    // comparison names the node instead of dereferencing null.
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node != nullptr && node->GetComponent<host::Text>() != nullptr ? node->GetComponent<host::Text>()->text
                                                                               : "<missing " + path + ">";
    }
    // The result tells only that the tap landed, not that the game accepted it: a tap on a locked
    // level also returns true. The frames run before the caller looks for a pop-up or tip.
    bool Click(const std::string& path) {
        const bool clicked = ClickNode(screens->Scene(), map + path);
        Frames(20);
        return clicked;
    }
};

TEST_F(MapPanelTest, ChapterOneShowsItsLevelsAndOneOneOpensItsPopUp) {
    OpenMap(0);
    EXPECT_EQ(TextAt("TitleBar/Title"), "第一章 鼠街风云");
    EXPECT_EQ(TextAt("Map/Content/Level1/Title"), "1-1");
    EXPECT_EQ(TextAt("Map/Content/Level1/State"), "可挑战");
    EXPECT_EQ(TextAt("Map/Content/Level1/Plate/Name"), "巷口立威");
    EXPECT_EQ(TextAt("Map/Content/Level2/State"), "未解锁");
    EXPECT_NE(At("Map/Content/Level10"), nullptr);
    EXPECT_EQ(At("Map/Content/Level11"), nullptr);
    EXPECT_FALSE(At("Unlock")->ActiveSelf());
    EXPECT_GT(At("Map")->GetComponent<host::ScrollList>()->MaxOffset(), 0.0f) << "ten levels do not fit: the map scrolls";

    ASSERT_TRUE(Click("Map/Content/Level2"));
    EXPECT_EQ(screens->Scene().Find("UGUI/Popups/LevelPop"), nullptr);
    EXPECT_TRUE(TipShown("请先通关上一关"));
    ASSERT_TRUE(Click("Map/Content/Level1"));
    host::Node* pop = screens->Scene().Find("UGUI/Popups/LevelPop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GetComponent<LevelPop>()->LevelId(), ids::kFirstLevel);

    // A win seen on the map at once.
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Popups/LevelPop/Window/closeBtn"));
    // The win goes straight to the rules with the map still open, so the new states below show
    // that the map refreshes without being reopened.
    game->Main().LevelComplete(ids::kFirstLevel);
    Frames(30);
    EXPECT_EQ(TextAt("Map/Content/Level1/State"), "已通关");
    EXPECT_EQ(TextAt("Map/Content/Level2/State"), "可挑战");
    ASSERT_TRUE(Click("TitleBar/backBtn"));
    EXPECT_EQ(At(""), nullptr);
    EXPECT_NE(screens->Scene().Find("UGUI/Panels/CampaignPanel"), nullptr);
}

TEST_F(MapPanelTest, ALockedChapterShowsItsUnlockWithItsBadgeAndIsBoughtByATap) {
    MainManager& m = game->Main();
    const auto& chapter = m.Tables().TbChapterConfig().Get(2);
    // A chapter without an item cost counts as costing 0.
    const double cost = chapter.ItemCost ? double(chapter.ItemCost->Num) : 0.0;
    const std::string price =
        "声望" + MathTools::GetAbbrevateNum(chapter.FameLimit) + " 金币" + MathTools::GetAbbrevateNum(cost) + "解锁";
    OpenMap(1);
    ASSERT_TRUE(At("Unlock")->ActiveSelf());
    EXPECT_EQ(TextAt("Unlock/Hint"), "通关上一章后，" + price);
    EXPECT_FALSE(At("Unlock/unlockBtn")->ActiveSelf()) << "chapter 1 is not played through";
    ASSERT_TRUE(Click("Map/Content/Level1"));
    EXPECT_TRUE(TipShown("请先解锁本章"));
    EXPECT_EQ(screens->Scene().Find("UGUI/Popups/LevelPop"), nullptr);

    // Chapter 1 won but for its last level, and the price in hand.
    const auto& first = m.Tables().TbChapterConfig().Get(1).LevelList;
    // Stops one short of the end: with ten levels i runs from 0 to 8, winning 1-1 to 1-9. Writing
    // i + 1 avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < first.size(); ++i) m.LevelComplete(first[i]);
    // Money and fame are in hand before the last level is won, so the button still hidden below
    // can only be waiting for that win.
    m.AddItem(ids::kMoney, cost + 1000);
    m.AddItem(ids::kFame, chapter.FameLimit);
    Frames(2);
    EXPECT_FALSE(At("Unlock/unlockBtn")->ActiveSelf());
    m.LevelComplete(first.back());
    Frames(2);
    EXPECT_EQ(TextAt("Unlock/Hint"), price);
    EXPECT_EQ(TextAt("Unlock/unlockBtn/Amount"), MathTools::GetAbbrevateNum(cost));
    EXPECT_TRUE(At("Unlock/unlockBtn/Badge")->ActiveSelf()) << "the player can pay now";
    ASSERT_TRUE(Click("Unlock/unlockBtn"));
    EXPECT_TRUE(m.Player().GetChapter(2).isUnlock);
    EXPECT_FALSE(At("Unlock")->ActiveSelf());
    EXPECT_EQ(TextAt("Map/Content/Level1/State"), "可挑战") << "2-1 follows 1-10, won";
}

}  // namespace
}  // namespace mg::app
