// The mice screen on the real session, reached by taps from the main panel once level 1010 is
// won: a training run waited out and a candidate adopted (refused first for want of diamonds),
// a level-up with mouse food (refused first for want of food), a mouse put on display and
// released after the question, and a competition entered, waited out and collected. The
// saved state shows each change.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/GameIds.h"
#include "config/LocalizationManager.h"
#include "config/TextIds.h"
#include "config/Tables.h"
#include "framework/kit/RecycleList.h"
#include "rules/MainManager.h"
#include "screens/mice/MousePanel.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>
#include <simdjson.h>

namespace mg::app {
namespace {

constexpr const char* kPanel = "UGUI/Panels/MousePanel/";
constexpr const char* kDetail = "UGUI/Popups/MouseDetailPop/Window/";

class MousePanelTest : public test::ScreenSessionWorld {
protected:
    MousePanelTest() : ScreenSessionWorld("mouse_panel") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        // What the save of a player who has won 1-10 holds.
        M().Player().CurrentLevelID = ids::kMouseUnlockLevel;
        M().LevelEvent.Invoke();  // as the win of 1-10 tells the main panel
        Frames(2);
        ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/Mousebtn"));
        Frames(30);
        ASSERT_NE(At(kPanel), nullptr);
    }
    MainManager& M() { return game->Main(); }
    host::Node* At(const std::string& path) { return screens->Scene().Find(path); }
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    void Tab(int n) {
        ASSERT_TRUE(Tap(std::string(kPanel) + "tabs/Tab" + std::to_string(n)));
        Frames(2);
    }
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) {
        host::Node* node = At(path);
        return node && node->ActiveInHierarchy();
    }
    void Hold(int32_t item, double amount) {
        M().RemoveItem(item, M().ItemNum(item));
        if (amount > 0) M().AddItem(item, amount);
    }
    // Time passing in play: one long frame of the game, then the screens catch up.
    void Wait(float seconds) {
        game->Frame(seconds);
        Frames(2);
    }
    std::string ShortTip(int32_t item) {
        std::string text = cfg::LocalizationManager::TextOf(M().Tables(), cfg::TextId::NotEnoughItem);
        text.replace(text.find("{0}"), 3, M().Tables().TbItemConfig().Get(item).Name);
        return text;
    }
    // The roster row showing mouse `id`.
    std::string RosterRow(int32_t id) {
        const auto& rows = At(kPanel)->GetComponent<MousePanel>()->Roster();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == id) return std::string(kPanel) + "MouseRosterRoot/List/Content/Row" + std::to_string(i) + "/";
        }
        return "<mouse " + std::to_string(id) + " is not in the roster>";
    }
    // The state as the save file holds it.
    simdjson::dom::element Dumped() {
        dumped_ = SaveCodec::Write(M().Player());
        return parser_.parse(dumped_).value();
    }
    size_t DumpedMice() { return Dumped()["MouseList"].get_object().value().size(); }

private:
    std::string dumped_;
    simdjson::dom::parser parser_;
};

TEST_F(MousePanelTest, TrainAdoptLevelDisplayAndRelease) {
    const int32_t starter = M().Player().MouseList.begin()->second.Id;
    EXPECT_EQ(TextAt(RosterRow(starter) + "Name"), "小鼠球（母）");
    EXPECT_EQ(TextAt(std::string(kPanel) + "MouseRosterRoot/Count"), "斗鼠 1 只");
    EXPECT_EQ(DumpedMice(), 1u);

    // The free training slot runs for its time, then offers three candidates.
    Tab(3);
    const std::string slot = std::string(kPanel) + "MouseTrainRoot/Slot1/";
    ASSERT_TRUE(Tap(slot + "startBtn"));
    Frames(2);
    EXPECT_TRUE(M().Player().MouseTrainList.Find(1)->isTraining);
    EXPECT_TRUE(Shown(slot + "Timer"));
    EXPECT_FALSE(Shown(slot + "startBtn"));
    Wait(float(M().Tables().TbMouseConst().MouseTarinTime()) + 1.0f);
    ASSERT_TRUE(Shown(slot + "Cand1/adoptBtn"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "TabBadges/Badge3"));

    // Without diamonds the adoption is refused with the rules' tip and nothing changes.
    Hold(ids::kDiamond, 0);
    Frames(2);
    ASSERT_TRUE(Tap(slot + "Cand1/adoptBtn"));
    Frames(2);
    EXPECT_TRUE(TipShown(ShortTip(ids::kDiamond)));
    EXPECT_EQ(M().Player().MouseList.size(), 1u);

    Hold(ids::kDiamond, 1000);
    const int32_t adopted = M().Player().mouseUid;
    const int32_t star = M().Player().MouseTrainList.Find(1)->mouses[0]->Star;
    ASSERT_TRUE(Tap(slot + "Cand1/adoptBtn"));
    Frames(2);
    ASSERT_NE(M().Player().MouseList.Find(adopted), nullptr);
    EXPECT_EQ(M().ItemNum(ids::kDiamond), 1000 - M().Tables().TbMouseConst().MouseTrainCostItem()[size_t(star - 1)]);
    EXPECT_EQ(DumpedMice(), 2u);
    EXPECT_EQ(TextAt(slot + "Cand1/Name"), "已收养");
    // Closing the offer lets the two candidates left go, after a question.
    ASSERT_TRUE(Tap(slot + "closeBtn"));
    Frames(30);
    EXPECT_FALSE(M().Player().MouseTrainList.Find(1)->isStart) << "not before the answer";
    ASSERT_TRUE(Tap("UGUI/Popups/GeneralConfirmPop/Window/confirmBtn"));
    Frames(30);
    EXPECT_TRUE(Shown(slot + "startBtn"));
    EXPECT_TRUE(M().Player().MouseTrainList.Find(1)->isStart);

    // The detail pop-up: a level-up refused for want of food, then paid.
    Tab(1);
    EXPECT_EQ(TextAt(std::string(kPanel) + "MouseRosterRoot/Count"), "斗鼠 2 只");
    ASSERT_TRUE(Tap(RosterRow(adopted) + "detailBtn"));
    Frames(30);
    ASSERT_NE(At("UGUI/Popups/MouseDetailPop"), nullptr);
    const auto& cost = *M().Tables().TbMouseConst().LevelUpCostItems()[0];
    Hold(cost.Id, 0);
    Frames(2);
    ASSERT_TRUE(Tap(std::string(kDetail) + "levelBtn"));
    Frames(2);
    EXPECT_TRUE(TipShown(ShortTip(cost.Id)));
    EXPECT_EQ(M().Player().MouseList.Find(adopted)->Level, 1);
    Hold(cost.Id, cost.Num + 3);
    ASSERT_TRUE(Tap(std::string(kDetail) + "levelBtn"));
    Frames(2);
    EXPECT_EQ(M().Player().MouseList.Find(adopted)->Level, 2);
    EXPECT_EQ(M().ItemNum(cost.Id), 3);
    EXPECT_NE(TextAt(std::string(kDetail) + "Body/Level").find("等级 2/"), std::string::npos);
    EXPECT_EQ(Dumped()["MouseList"][std::to_string(adopted)]["Level"].get_int64().value(), 2);
    ASSERT_TRUE(Tap(std::string(kDetail) + "closeBtn"));
    Frames(30);

    // On display: the team bonus follows.
    Tab(2);
    const auto& list = M().Player().MouseDisplayList;
    const auto& waiting = At(kPanel)->GetComponent<MousePanel>()->DisplayCandidates();
    const auto at = std::find_if(waiting.begin(), waiting.end(), [&](const auto& row) { return row.id == adopted; });
    ASSERT_NE(at, waiting.end());
    const std::string candidate = std::string(kPanel) + "MouseDisplayRoot/List/Content/Row" + std::to_string(at - waiting.begin());
    ASSERT_TRUE(Tap(candidate + "/showBtn"));
    Frames(2);
    ASSERT_NE(std::find(list.begin(), list.end(), adopted), list.end());
    EXPECT_TRUE(M().Player().MouseList.Find(adopted)->isDisplay);
    EXPECT_NE(TextAt(std::string(kPanel) + "MouseDisplayRoot/Bonus/Text").find("展示加成："), std::string::npos);
    EXPECT_EQ(Dumped()["MouseDisplayList"].get_array().value().size(), list.size());

    // Released after the question: off the display and out of the roster.
    Tab(1);
    ASSERT_TRUE(Tap(RosterRow(adopted) + "detailBtn"));
    Frames(30);
    ASSERT_TRUE(Tap(std::string(kDetail) + "releaseBtn"));
    Frames(30);
    EXPECT_NE(M().Player().MouseList.Find(adopted), nullptr) << "not before the answer";
    ASSERT_TRUE(Tap("UGUI/Popups/GeneralConfirmPop/Window/confirmBtn"));
    Frames(30);
    EXPECT_EQ(M().Player().MouseList.Find(adopted), nullptr);
    EXPECT_EQ(std::find(list.begin(), list.end(), adopted), list.end());
    EXPECT_EQ(At("UGUI/Popups/MouseDetailPop"), nullptr);
    EXPECT_EQ(DumpedMice(), 1u);
    EXPECT_EQ(TextAt(std::string(kPanel) + "MouseRosterRoot/Count"), "斗鼠 1 只");
}

TEST_F(MousePanelTest, TheVideoCourseSpendsAChargeOnceTheVideoIsWatched) {
    Tab(3);
    const std::string slot = std::string(kPanel) + "MouseTrainRoot/Slot2/";
    EXPECT_EQ(TextAt(slot + "Charges"), "广告次数 3/3");
    EXPECT_FALSE(Shown(slot + "Refill")) << "the store is full";
    Frames(120);  // the stand-in's video loads
    ASSERT_TRUE(Tap(slot + "startBtn"));
    Frames(30);
    EXPECT_FALSE(M().Player().MouseTrainList.Find(2)->isTraining) << "not before the video ends";
    Frames(60 * 7);
    EXPECT_TRUE(M().Player().MouseTrainList.Find(2)->isTraining);
    EXPECT_EQ(M().Player().MouseADTrainNum, 2);
    EXPECT_EQ(TextAt(slot + "Charges"), "广告次数 2/3");
    EXPECT_TRUE(Shown(slot + "Refill"));
    EXPECT_TRUE(Shown(slot + "Timer"));
    EXPECT_EQ(Dumped()["MouseADTrainNum"].get_int64().value(), 2);
}

TEST_F(MousePanelTest, EnterACompetitionWaitItOutAndCollect) {
    Tab(4);
    auto& slots = M().Player().MouseMatchList;
    ASSERT_EQ(slots.size(), 8u);
    // The starter mouse (30 in every attribute) meets the demands of a one-mouse competition.
    int index = -1;
    for (size_t i = 0; i < slots.size() && index < 0; ++i) {
        if (M().Tables().TbMouseMatchConfig().Get(slots[i].matchId).MouseNum == 1) index = int(i);
    }
    ASSERT_GE(index, 0) << "the bundled row holds a one-mouse competition";
    const int32_t matchId = slots[size_t(index)].matchId;
    const auto& row = M().Tables().TbMouseMatchConfig().Get(matchId);
    const std::string list = std::string(kPanel) + "MouseMatchRoot/";
    // Eight rows do not fit: the list scrolls to the chosen one.
    At(list + "List")->GetComponent<RecycleList>()->ScrollTo(index);
    Frames(2);
    const std::string match = list + "List/Content/Row" + std::to_string(index) + "/";
    ASSERT_TRUE(Tap(match + "enterBtn"));
    Frames(2);
    ASSERT_TRUE(Shown(list + "Entry"));
    ASSERT_TRUE(Tap(list + "Entry/Window/List/Content/Row0/actBtn"));
    Frames(2);
    const int32_t starter = M().Player().MouseList.begin()->second.Id;
    EXPECT_EQ(slots[size_t(index)].mouseBases, std::vector<int32_t>{starter});
    EXPECT_EQ(M().Player().MouseList.Find(starter)->MatchId, index);
    ASSERT_TRUE(Tap(list + "Entry/Window/startBtn"));
    Frames(2);
    EXPECT_TRUE(slots[size_t(index)].isStart);
    EXPECT_FALSE(Shown(list + "Entry"));
    EXPECT_TRUE(Shown(match + "Timer"));
    EXPECT_EQ(M().Player().CurrentMouseMatchValue, 1);
    EXPECT_TRUE(Dumped()["MouseMatchList"].get_array().value().at(size_t(index))["isStart"].get_bool().value());

    // While it runs the mouse may not be released.
    Tab(1);
    ASSERT_TRUE(Tap(RosterRow(starter) + "detailBtn"));
    Frames(30);
    ASSERT_TRUE(Tap(std::string(kDetail) + "releaseBtn"));
    Frames(2);
    EXPECT_TRUE(TipShown("参赛中的斗鼠不能放生"));
    EXPECT_EQ(At("UGUI/Popups/GeneralConfirmPop"), nullptr);
    ASSERT_TRUE(Tap(std::string(kDetail) + "closeBtn"));
    Frames(30);

    Tab(4);
    Wait(float(row.Time) + 1.0f);
    EXPECT_TRUE(slots[size_t(index)].isComplete);
    ASSERT_TRUE(Shown(match + "collectBtn"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "TabBadges/Badge4"));
    const auto& reward = *row.Reward[0];
    const double before = M().ItemNum(reward.Id);
    // Twice as strong as every demand: the chance is 100%, so the win is doubled.
    ASSERT_EQ(slots[size_t(index)].DoubleRate, 100);
    const auto& poolBefore = M().Player().MouseMatchPool;
    const bool unlocks = row.UnlockId != 0 && std::find(poolBefore.begin(), poolBefore.end(), row.UnlockId) == poolBefore.end();
    ASSERT_TRUE(Tap(match + "collectBtn"));
    Frames(2);
    EXPECT_EQ(M().ItemNum(reward.Id) - before, 2.0 * reward.Num);
    EXPECT_TRUE(TipShown("翻倍获胜！奖励翻倍" +
                         (unlocks ? "，解锁新赛事：" + M().Tables().TbMouseMatchConfig().Get(row.UnlockId).Name : std::string())));
    EXPECT_NE(At("UGUI/Popups/CommonRewardPop"), nullptr);
    EXPECT_EQ(slots.size(), 8u);
    EXPECT_FALSE(slots[size_t(index)].isStart);
    EXPECT_FALSE(slots[size_t(index)].isComplete);
    EXPECT_EQ(M().Player().MouseList.Find(starter)->MatchId, -1);
    EXPECT_FALSE(Shown(std::string(kPanel) + "TabBadges/Badge4"));
    const auto& pool = M().Player().MouseMatchPool;
    if (row.UnlockId != 0) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), row.UnlockId), pool.end()) << "a doubled win unlocks the next";
    }
    const auto dumpedPool = Dumped()["MouseMatchPool"].get_array().value();
    EXPECT_EQ(dumpedPool.size(), pool.size());
}

}  // namespace
}  // namespace mg::app
