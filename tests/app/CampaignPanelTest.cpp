// The campaign screen, reached from the main panel's 出战 button on a new game: chapter 1 open
// with 1-1 to fight and the rest locked, chapter 2 under its padlock with the unlock and its
// cost, the level buttons following a win, and the unlock paid by a tap once fame allows.
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "framework/PageManager.h"
#include "rules/MathTools.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/campaign/LevelPop.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

// Every test in this fixture begins with the campaign panel already open over a new game, so a
// test only taps or changes the rules from there.
class CampaignPanelTest : public test::ScreenSessionWorld {
protected:
    CampaignPanelTest() : ScreenSessionWorld("campaign_panel") {}
    // Starts at the scene root and ends in a slash, so At and TextAt can take row-relative paths
    // such as "Row0/Name", while ClickNode needs this prefix added by hand.
    const std::string list = "UGUI/Panels/CampaignPanel/List/Content/";

    // The base set-up has to run first, because screens is used right after it. A failed ASSERT
    // here keeps the test body from running on the wrong screen.
    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Campaignbtn"));
        Frames(30);
    }
    host::Node* At(const std::string& path) { return screens->Scene().Find(list + path); }
    // A missing node or one without a Text yields a marker holding the path, so a failed
    // comparison names what was not found instead of crashing.
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node != nullptr && node->GetComponent<host::Text>() != nullptr ? node->GetComponent<host::Text>()->text
                                                                               : "<missing " + path + ">";
    }
};

// Chapter 2's price, as the tables set it, and how the padlock writes it.
struct Price {
    int32_t fame;
    double money;
    std::string text;
};
// Reads the price from the tables, so the expectations follow a change of balance. A chapter
// without an ItemCost counts as costing 0 money.
Price ChapterTwo(const MainManager& m) {
    const auto& row = m.Tables().TbChapterConfig().Get(2);
    const double money = row.ItemCost ? double(row.ItemCost->Num) : 0.0;
    return {row.FameLimit, money,
            "声望" + MathTools::GetAbbrevateNum(row.FameLimit) + " 金币" + MathTools::GetAbbrevateNum(money) + "解锁"};
}

// Reports each level of the chapter as won straight to the rules, in table order, without fighting
// a battle.
void PlayChapterOneThrough(MainManager& m) {
    for (const int32_t level : m.Tables().TbChapterConfig().Get(1).LevelList) m.LevelComplete(level);
}

TEST_F(CampaignPanelTest, ANewGameShowsChapterOneOpenAndChapterTwoUnderItsPadlock) {
    EXPECT_EQ(TextAt("Row0/Name"), "第一章 鼠街风云");
    EXPECT_EQ(TextAt("Row0/Levels/Level1/Title"), "1-1");
    EXPECT_EQ(TextAt("Row0/Levels/Level1/State"), "可挑战");
    EXPECT_EQ(TextAt("Row0/Levels/Level2/State"), "未解锁");
    EXPECT_FALSE(At("Row0/Lock")->ActiveSelf());
    ASSERT_TRUE(At("Row1/Lock")->ActiveSelf());
    const Price price = ChapterTwo(game->Main());
    // Chapter 2 is bought once chapter 1 is played through; till then the padlock says so.
    EXPECT_EQ(TextAt("Row1/Lock/Hint"), "通关上一章后，" + price.text);
    EXPECT_FALSE(At("Row1/Lock/unlockBtn")->ActiveSelf());
    PlayChapterOneThrough(game->Main());
    // The panel stays open across the wins, so it has to rewrite the padlock by itself within
    // these frames.
    Frames(2);
    EXPECT_EQ(TextAt("Row1/Lock/Hint"), price.text);
    EXPECT_TRUE(At("Row1/Lock/unlockBtn")->ActiveSelf());
    EXPECT_EQ(TextAt("Row1/Lock/unlockBtn/Amount"), MathTools::GetAbbrevateNum(price.money));
}

TEST_F(CampaignPanelTest, AWinTurnsTheLevelGreenAndOpensTheNext) {
    game->Main().LevelComplete(ids::kFirstLevel);
    Frames(2);
    EXPECT_EQ(TextAt("Row0/Levels/Level1/State"), "已通关");
    EXPECT_EQ(TextAt("Row0/Levels/Level2/State"), "可挑战");
}

TEST_F(CampaignPanelTest, TheUnlockIsRefusedShortOfFameAndPaidByATapOnceItIsThere) {
    MainManager& m = game->Main();
    const Price price = ChapterTwo(m);
    PlayChapterOneThrough(m);
    // Set after the levels are played, so nothing they paid can lift fame over the limit: it ends
    // exactly one short.
    m.Player().Package.Find(ids::kFame)->num = price.fame - 1;
    // With 1000 more than the price in hand, money cannot be the reason for the refusal; only fame
    // can.
    m.AddItem(ids::kMoney, price.money + 1000);
    Frames(2);
    // The button takes the tap even while fame is short, so the refusal must come from the unlock
    // itself.
    ASSERT_TRUE(ClickNode(screens->Scene(), list + "Row1/Lock/unlockBtn"));
    Frames(2);
    // Chapter 2 may have no entry yet or a locked one; both count as still locked.
    EXPECT_FALSE(m.Player().ChapterList.Find(2) != nullptr && m.Player().ChapterList.Find(2)->isUnlock);
    // Brings fame to exactly the limit, which must already be enough.
    m.AddItem(ids::kFame, 1);
    // Taken just before the paying tap: the exact comparison below leaves no room for other income
    // in between.
    const double money = m.ItemNum(ids::kMoney);
    ASSERT_TRUE(ClickNode(screens->Scene(), list + "Row1/Lock/unlockBtn"));
    Frames(2);
    EXPECT_TRUE(m.Player().GetChapter(2).isUnlock);
    EXPECT_EQ(m.ItemNum(ids::kMoney), money - price.money);
    EXPECT_EQ(m.Player().CurrentChapterID, 2);
    EXPECT_FALSE(At("Row1/Lock")->ActiveSelf());
    EXPECT_EQ(TextAt("Row1/State"), "进行中");
}

TEST_F(CampaignPanelTest, AnOpenLevelShowsItsArmyAndRewardALockedOneOnlyTips) {
    // The locked level goes first, while no pop-up has been opened yet; the 20 frames give a
    // wrongly opened one time to appear.
    ASSERT_TRUE(ClickNode(screens->Scene(), list + "Row0/Levels/Level2"));
    Frames(20);
    EXPECT_EQ(screens->Scene().Find("UGUI/Popups/LevelPop"), nullptr);
    ASSERT_TRUE(ClickNode(screens->Scene(), list + "Row0/Levels/Level1"));
    Frames(20);
    const std::string pop = "UGUI/Popups/LevelPop/Window/";
    // Dereferences without a check, so it may only be called after the ASSERT below has found the
    // pop-up.
    auto text = [&](const std::string& path) { return screens->Scene().Find(pop + path)->GetComponent<host::Text>()->text; };
    ASSERT_NE(screens->Scene().Find("UGUI/Popups/LevelPop"), nullptr);
    EXPECT_EQ(text("Title"), "1-1 巷口立威");
    EXPECT_EQ(text("Enemy/Enemy1/Num"), "x5");
    EXPECT_FALSE(screens->Scene().Find(pop + "Enemy/Enemy2")->ActiveSelf());
    // Item3 shown and Item4 hidden together pin the number of rewards at three.
    EXPECT_TRUE(screens->Scene().Find(pop + "Reward/Item3")->ActiveSelf());
    EXPECT_FALSE(screens->Scene().Find(pop + "Reward/Item4")->ActiveSelf());
    EXPECT_NE(text("Team").find("攻击"), std::string::npos);
    // Five enemy 小弟: the battle's pools of 10 attack and 50 hit points each.
    EXPECT_EQ(text("EnemyLabel"), "敌方兵力  攻击 50   生命 250");
    EXPECT_EQ(text("Hint"), "") << "no team yet: the fight button says what to do";
    ASSERT_TRUE(ClickNode(screens->Scene(), pop + "closeBtn"));
    Frames(30);
    EXPECT_EQ(screens->Scene().Find("UGUI/Popups/LevelPop"), nullptr);
}

TEST_F(CampaignPanelTest, TheBackButtonReturnsToTheMainPanel) {
    ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/CampaignPanel/TitleBar/backBtn"));
    Frames(30);
    EXPECT_EQ(screens->Scene().Find("UGUI/Panels/CampaignPanel"), nullptr);
}

}  // namespace
TEST_F(CampaignPanelTest, AnEnemyStrongerThanTheTeamIsSaidWithWhatWouldHelp) {
    // Unlike the earlier pop-up test, there is a team here, so an empty hint means that the team
    // is strong enough.
    MainManager& m = game->Main();
    m.AddSoldier(1001, 10, 2);  // the ten starting soldiers into the team
    struct Case {
        int32_t level;
        const char* hint;
    };
    for (const Case c : {Case{1001, ""},
                         // 1-10 outweighs ten 小弟; the next kind's order comes from 1-2.
                         Case{1010, "敌军更强。提示：需要更强的兵种。通关1-2可获得棍棒打手招募令，解锁棍棒打手"}}) {
        // Opened through the page manager rather than by a tap, since 1-10 is still locked on a
        // new game. ApplyInfo then tells the page which level to show.
        auto* pop = screens->Screens().Context().pages.OpenPage<LevelPop>(PageName::LevelPop);
        ASSERT_NE(pop, nullptr);
        pop->ApplyInfo(c.level);
        Frames(2);
        const host::Node* hint = screens->Scene().Find("UGUI/Popups/LevelPop/Window/Hint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetComponent<host::Text>()->text, c.hint) << c.level;
        // The closing must finish before the next case, or Find could return the old pop-up's
        // hint.
        pop->CloseSelf();
        Frames(30);
    }
}

}  // namespace mg::app
