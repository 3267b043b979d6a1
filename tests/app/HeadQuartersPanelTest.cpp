// The headquarters screen on the real session, reached from the main panel by taps: recruiting
// through the amount chooser, the queue working off into the reserve, moving soldiers into the
// team and back, a training's level-up, and the refusals that change nothing and tip why.
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "framework/kit/ProgressBar.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

constexpr const char* kPanel = "UGUI/Panels/HeadQuartersPanel/";
constexpr const char* kSlider = "UGUI/Popups/SliderPop/Window/";

class HeadQuartersPanelTest : public test::ScreenSessionWorld {
protected:
    HeadQuartersPanelTest() : ScreenSessionWorld("headquarters_panel") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/HeadQuartersbtn"));
        Frames(30);
    }
    MainManager& M() { return game->Main(); }
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = screens->Scene().Find(path);
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no text at " + path + ">";
    }
    bool SliderOpen() { return screens->Scene().Find("UGUI/Popups/SliderPop") != nullptr; }
    // Sets the money held to exactly `amount`.
    void Money(double amount) {
        M().RemoveItem(ids::kMoney, M().ItemNum(ids::kMoney));
        if (amount > 0) M().AddItem(ids::kMoney, amount);
    }
};

TEST_F(HeadQuartersPanelTest, RecruitWaitAndMoveIntoTheTeam) {
    const std::string row = std::string(kPanel) + "Soldiers/List/Content/Row0/";
    EXPECT_EQ(TextAt(row + "Name"), "街头小弟");
    EXPECT_EQ(TextAt(std::string(kPanel) + "Soldiers/Queue/Title"), "招募队列：空闲");
    const SoldierBase before = M().Player().GetSoldier(1001);

    // 175 money pays for three at 50 each: the chooser starts at the most the money buys, as a
    // whole team would take more.
    Money(175);
    Frames(2);
    ASSERT_TRUE(Tap(row + "recruitBtn"));
    Frames(20);
    ASSERT_TRUE(SliderOpen());
    ASSERT_TRUE(Tap(std::string(kSlider) + "confirmBtn"));
    Frames(20);
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 25.0);
    ASSERT_EQ(M().Player().SoldierRecruitQueue.size(), 1u);
    EXPECT_EQ(M().Player().SoldierRecruitQueue.front().num, 3);
    EXPECT_EQ(TextAt(std::string(kPanel) + "Soldiers/Queue/Title"), "招募中：街头小弟 ×3");
    EXPECT_NE(TextAt(std::string(kPanel) + "Soldiers/Queue/Left").find("全部完成还需 00:00:0"), std::string::npos);

    // Three soldiers of two seconds each, and a little more.
    Frames(7 * 60);
    EXPECT_TRUE(M().Player().SoldierRecruitQueue.empty());
    EXPECT_EQ(M().Player().GetSoldier(1001).Num, before.Num + 3);
    EXPECT_EQ(TextAt(row + "Count"), "储备 " + std::to_string(before.Num + 3) + "   上阵 " + std::to_string(before.BattleNum));
    EXPECT_EQ(TextAt(std::string(kPanel) + "Soldiers/Queue/Title"), "招募队列：空闲");

    // Into the team: the chooser starts at the most the team takes.
    const int32_t teamAtkBefore = M().Player().TeamAtk;
    ASSERT_TRUE(Tap(row + "inBtn"));
    Frames(20);
    ASSERT_TRUE(Tap(std::string(kSlider) + "confirmBtn"));
    Frames(20);
    const SoldierBase& after = M().Player().GetSoldier(1001);
    EXPECT_GT(after.BattleNum, before.BattleNum);
    EXPECT_LE(M().Player().SoldierValue, M().Player().SoldierValueMax);
    EXPECT_GT(M().Player().TeamAtk, teamAtkBefore);
    EXPECT_EQ(TextAt(row + "Count"), "储备 " + std::to_string(after.Num) + "   上阵 " + std::to_string(after.BattleNum));
    EXPECT_NE(TextAt(std::string(kPanel) + "Team/Text").find(std::to_string(M().Player().TeamAtk)), std::string::npos);

    // And one back out.
    const int32_t inTeam = after.BattleNum;
    ASSERT_TRUE(Tap(row + "outBtn"));
    Frames(20);
    ASSERT_TRUE(Tap(std::string(kSlider) + "minusBtn"));
    ASSERT_TRUE(Tap(std::string(kSlider) + "confirmBtn"));
    Frames(20);
    EXPECT_EQ(M().Player().GetSoldier(1001).BattleNum, 1) << "started at " << inTeam;
}

TEST_F(HeadQuartersPanelTest, RecruitingWithoutMoneyChangesNothingAndTips) {
    Money(10);
    Frames(2);
    ASSERT_TRUE(Tap(std::string(kPanel) + "Soldiers/List/Content/Row0/recruitBtn"));
    Frames(5);
    EXPECT_FALSE(SliderOpen());
    EXPECT_TRUE(TipShown("金币不足"));
    EXPECT_TRUE(M().Player().SoldierRecruitQueue.empty());
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 10.0);
}

TEST_F(HeadQuartersPanelTest, LockedKindsShowWhatUnlocksThem) {
    // A new player has only the first kind; the others follow, each under its padlock.
    const std::string row = std::string(kPanel) + "Soldiers/List/Content/Row1/";
    EXPECT_EQ(TextAt(row + "Name"), "棍棒打手");
    host::Node* lock = screens->Scene().Find(row + "Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->ActiveSelf());
    EXPECT_NE(TextAt(row + "Lock/Hint").find("解锁"), std::string::npos);
}

TEST_F(HeadQuartersPanelTest, TrainingLevelsUpFromItsTab) {
    ASSERT_TRUE(Tap(std::string(kPanel) + "tabs/Tab2"));
    Frames(5);
    const std::string row = std::string(kPanel) + "Trainings/List/Content/Row0/";
    EXPECT_NE(TextAt(row + "Name").find("Lv.0/60"), std::string::npos) << TextAt(row + "Name");

    Money(100);  // the first level costs 150
    Frames(2);
    ASSERT_TRUE(Tap(row + "levelBtn"));
    Frames(5);
    EXPECT_TRUE(TipShown("金币不足"));
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 100.0);

    Money(200);
    Frames(2);
    ASSERT_TRUE(Tap(row + "levelBtn"));
    Frames(5);
    EXPECT_DOUBLE_EQ(M().ItemNum(ids::kMoney), 50.0);
    EXPECT_NE(TextAt(row + "Name").find("Lv.1/60"), std::string::npos) << TextAt(row + "Name");
    EXPECT_NE(TextAt(row + "Detail").find("当前 +0.5"), std::string::npos) << TextAt(row + "Detail");
}

TEST_F(HeadQuartersPanelTest, QueueBarFollowsTheRecruitmentClock) {
    const std::string queue = std::string(kPanel) + "Soldiers/Queue/";
    Money(175);
    Frames(2);
    ASSERT_TRUE(Tap(std::string(kPanel) + "Soldiers/List/Content/Row0/recruitBtn"));
    Frames(20);
    ASSERT_TRUE(Tap(std::string(kSlider) + "confirmBtn"));  // starting at the three the money buys
    Frames(2);
    const float cd = M().Player().GetSoldier(1001).Cd;
    ASSERT_GT(cd, 1.5f);
    // The bar, its label and the time left are the rules' own clock at every moment.
    auto expectShowsTheClock = [&] {
        const float elapsed = M().RecruitElapsed();
        auto* bar = screens->Scene().Find(queue + "Bar")->GetComponent<ProgressBar>();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->Target(), elapsed / cd, 1e-4);
        EXPECT_EQ(TextAt(queue + "Bar/Text"), "下一个 " + std::to_string(int(elapsed / cd * 100.0f)) + "%");
    };
    Frames(60);
    EXPECT_GT(M().RecruitElapsed(), 0.5f);
    expectShowsTheClock();
    const std::string leftBefore = TextAt(queue + "Left");
    Frames(60);
    expectShowsTheClock();
    EXPECT_NE(TextAt(queue + "Left"), leftBefore);

    // Away from the screen and back in the middle of a soldier: the bar picks up where the
    // queue is, not from empty.
    ASSERT_TRUE(Tap(std::string(kPanel) + "TitleBar/backBtn"));
    Frames(40);
    ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/HeadQuartersbtn"));
    Frames(2);
    ASSERT_EQ(M().Player().SoldierRecruitQueue.size(), 1u);
    EXPECT_GT(M().RecruitElapsed(), 0.2f);
    expectShowsTheClock();
}

}  // namespace
}  // namespace mg::app
