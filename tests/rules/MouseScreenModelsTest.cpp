// The models behind the mice screen on small tables: the roster's order, levelling and its
// refusals, releasing (refused while the mouse competes), the display slots with their bonus,
// the training slot's states and video charges, and the competition tab's entrants, starts
// within the day's allowance and the video refresh.
#include "MouseTestDocs.h"

#include "config/GameIds.h"
#include "rules/MouseMatchModel.h"
#include "rules/MouseRosterModel.h"
#include "rules/MouseTrainModel.h"
#include "rules/ScriptedVideo.h"

#include <gmock/gmock.h>

using mg::MouseMatchModel;
using mg::MouseRosterModel;
using mg::MouseTrainModel;
using mg::test::MouseDocs;
using mg::test::MouseWith;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// The uid is read before the call because the new mouse takes the counter's current value.
int32_t Add(RulesWorld& w, mg::MouseBase mouse) {
    const int32_t uid = w.P().mouseUid;
    w.M().AddMouse(std::move(mouse));
    return uid;
}

// Sets the level directly, so nothing is paid and the fighting values stay at 10 whatever the
// level.
mg::MouseBase Graded(int star, int level) {
    mg::MouseBase m = MouseWith(10, 10, 10, 10);
    m.Star = star;
    m.Level = level;
    return m;
}

// Sets the held amount exactly: whatever the fixture gave is removed first. An amount of 0 adds
// nothing and leaves the item used up.
void Hold(RulesWorld& w, int32_t item, double amount) {
    w.M().RemoveItem(item, w.M().ItemNum(item));
    if (amount > 0) w.M().AddItem(item, amount);
}

std::vector<int32_t> Ids(const std::vector<MouseRosterModel::MouseRow>& rows) {
    std::vector<int32_t> out;
    for (const auto& r : rows) out.push_back(r.id);
    return out;
}

}  // namespace

TEST(MouseRosterModel, DisplayedFirstThenHigherGradeAndLevelThenOlder) {
    RulesWorld w(MouseDocs());
    const int32_t a = Add(w, Graded(1, 3));
    const int32_t b = Add(w, Graded(3, 1));
    const int32_t c = Add(w, Graded(1, 3));
    const int32_t d = Add(w, Graded(1, 1));
    const int32_t e = Add(w, Graded(1, 2));
    Hold(w, ids::kDisplaySlot, 3);
    w.M().AddMouseDisplay(d);
    MouseRosterModel model(w.M());
    // `d` leads despite the lowest grade and level because it is displayed. `b` follows with grade
    // 3, then `a` and `c`, equal in both and ordered by uid, and `e` with the lower level comes
    // last.
    EXPECT_THAT(Ids(model.Rows()), ElementsAre(d, b, a, c, e));
    const auto row = model.Row(b);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->values, (std::array<int32_t, 4>{10, 10, 10, 10}));
    // The attribute's name and the mouse's Charm of 4, in the form the display bonus also uses.
    EXPECT_EQ(row->showText, "p5 +4");
    // An unknown uid gives an empty result rather than an exception.
    EXPECT_FALSE(model.Row(9999));
}

TEST(MouseRosterModel, LevelUpPaysTheTableCostAndRefusesWhenShortOrAtTheTop) {
    // Level 1 -> 2 costs 100 money, 2 -> 3 five diamonds, 3 is the top.
    RulesWorld w(MouseDocs());
    const int32_t id = Add(w, Graded(2, 1));
    MouseRosterModel model(w.M());
    Hold(w, ids::kMoney, 99);
    // Reading the request also resets it. This drops the ones left by the setup, so that the check
    // after the refused level sees only what LevelUp does.
    w.M().TakeSaveRequest();
    const auto cost = model.NextLevelCost(id);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->itemId, ids::kMoney);
    EXPECT_EQ(cost->num, 100);
    // The cost carries the held amount next to the price, so both can be shown even when the level
    // cannot be paid.
    EXPECT_EQ(cost->held, 99);
    EXPECT_FALSE(model.LevelUp(id));
    EXPECT_EQ(w.P().MouseList.Find(id)->Level, 1);
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"item10001不足"});
    EXPECT_FALSE(w.M().TakeSaveRequest());

    Hold(w, ids::kMoney, 100);
    EXPECT_TRUE(model.LevelUp(id));
    EXPECT_EQ(w.P().MouseList.Find(id)->Level, 2);
    EXPECT_EQ(w.M().ItemNum(ids::kMoney), 0);
    EXPECT_TRUE(w.M().TakeSaveRequest());
    EXPECT_EQ(model.NextLevelCost(id)->itemId, ids::kDiamond);

    // Setting the level by hand leaves isFullLevel as it was, so both refusals below have to
    // follow from the level itself.
    w.P().MouseList.Find(id)->Level = 3;
    EXPECT_FALSE(model.NextLevelCost(id));
    EXPECT_FALSE(model.LevelUp(id));
}

TEST(MouseRosterModel, ReleaseIsRefusedWhileTheMouseCompetes) {
    RulesWorld w(MouseDocs());
    w.P().MouseMatchPool = {2};
    w.random.Ints({1});
    w.M().AddMouseMatchList(-1);  // competition 2: one mouse, no demands
    const int32_t racer = Add(w, Graded(1, 1));
    const int32_t idle = Add(w, Graded(1, 1));
    w.M().AddMouseMatch(0, racer);
    MouseRosterModel model(w.M());
    // DeleteMouse on its own would pull the mouse out of its slot, as the competition tests show.
    // The model therefore has to ask for the refusal before it calls it.
    EXPECT_EQ(model.ReleaseRefusal(racer), "参赛中的斗鼠不能放生");
    EXPECT_FALSE(model.Release(racer));
    EXPECT_TRUE(w.P().MouseList.Find(racer));
    // The refused release leaves the slot as it was, not just the roster.
    EXPECT_EQ(w.P().MouseMatchList[0].mouseBases, std::vector<int32_t>{racer});
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"参赛中的斗鼠不能放生"});

    EXPECT_EQ(model.ReleaseRefusal(idle), "");
    // The question names the mouse, so the player can see which one is about to go.
    EXPECT_NE(model.ReleaseQuestion(idle).find("测试鼠"), std::string::npos);
    EXPECT_TRUE(model.Release(idle));
    EXPECT_FALSE(w.P().MouseList.Find(idle));
}

TEST(MouseRosterModel, DisplaySlotsPlaceSwapTakeOffAndTheBonusTheyGive) {
    RulesWorld w(MouseDocs());
    Hold(w, ids::kDisplaySlot, 2);
    const int32_t a = Add(w, Graded(1, 1));
    const int32_t b = Add(w, Graded(1, 1));
    const int32_t c = Add(w, Graded(1, 1));
    MouseRosterModel model(w.M());
    EXPECT_TRUE(model.BonusTexts().empty());
    // One entry for each slot owned, including the empty ones, which carry no mouse.
    ASSERT_EQ(model.DisplaySlots().size(), 2u);
    EXPECT_FALSE(model.DisplaySlots()[0].mouse);

    EXPECT_TRUE(model.Place(a));
    EXPECT_TRUE(model.Place(b));
    EXPECT_EQ(model.FreeDisplaySlots(), 0);
    // Each test mouse shows Charm 4: two on display give 8.
    EXPECT_THAT(model.BonusTexts(), ElementsAre("p5 +8"));
    // A full display does not push a mouse out: the player gets a tip and has to choose the slot
    // to replace.
    EXPECT_FALSE(model.Place(c));
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"展示位已满，先选一个展示位替换"});
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(a, b));

    model.Swap(c, a);
    // The outgoing mouse is removed and the incoming one appended, so `c` stands behind `b` and
    // not in the place `a` had.
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(b, c));
    EXPECT_EQ(model.DisplaySlots()[1].mouse->id, c);
    // Works by position, like RemoveMouseDisplay: position 0 is now `b`.
    model.TakeOff(0);
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(c));
    EXPECT_THAT(model.BonusTexts(), ElementsAre("p5 +4"));
    EXPECT_FALSE(w.P().MouseList.Find(b)->isDisplay);
}

TEST(MouseTrainModel, ASlotRunsOffersItsCandidatesAndStartsAgainOnceClosed) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    mg::test::ScriptedVideo video;
    MouseTrainModel model(w.M(), video);
    ASSERT_EQ(model.SlotOf(1)->state, MouseTrainModel::State::Idle);
    model.Start(1);
    // TrainTime counts the time already spent: 200 spent with 400 left makes a course of 600.
    w.P().MouseTrainList.Find(1)->TrainTime = 200.0f;
    auto slot = model.SlotOf(1);
    EXPECT_EQ(slot->state, MouseTrainModel::State::Running);
    EXPECT_DOUBLE_EQ(slot->secondsLeft, 400.0);

    // Three one-star candidates (course 1 draws 1 with weight 60): price 10 diamonds each.
    for (int i = 0; i < 3; ++i) w.random.Ints({1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // Each candidate uses fourteen draws: one for its grade, then the thirteen of NewMouseBase.
    // The loop above scripts three such sets.
    w.M().BuildMouseTrain(1);
    // SlotOf has to be asked again after a change; the result taken above still describes the
    // running course.
    slot = model.SlotOf(1);
    ASSERT_EQ(slot->state, MouseTrainModel::State::Offering);
    ASSERT_EQ(slot->candidates.size(), 3u);
    EXPECT_EQ(slot->candidates[0]->price, 10);
    EXPECT_EQ(slot->candidates[0]->mouse.star, 1);

    // Enough for one candidate at 10 but not for two, so the third call below fails on the price.
    Hold(w, ids::kDiamond, 15);
    const size_t before = w.P().MouseList.size();
    EXPECT_TRUE(model.Adopt(1, 1));
    EXPECT_FALSE(model.Adopt(1, 1)) << "a candidate is adopted once";
    EXPECT_FALSE(model.Adopt(1, 2)) << "5 diamonds left";
    EXPECT_EQ(w.P().MouseList.size(), before + 1);
    EXPECT_EQ(w.M().ItemNum(ids::kDiamond), 5);
    slot = model.SlotOf(1);
    // The adopted candidate leaves a gap instead of closing up the list, so the index of the
    // remaining one still fits.
    EXPECT_FALSE(slot->candidates[1]);
    EXPECT_TRUE(slot->candidates[2]);

    // The candidates not adopted are dropped without joining the roster, and the slot can be
    // started again.
    model.Close(1);
    EXPECT_EQ(model.SlotOf(1)->state, MouseTrainModel::State::Idle);
    EXPECT_EQ(w.P().MouseList.size(), before + 1);
}

TEST(MouseTrainModel, TheVideoSlotSpendsAChargeAndTheRefillTimerShowsBelowTheCap) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    mg::test::ScriptedVideo video;
    // Has the video answer by itself with success, so Start runs through in one call. Without an
    // answer set, a test ends it through Finish.
    video.answer = true;
    MouseTrainModel model(w.M(), video);
    w.P().CurrentLevelID = ids::kMouseUnlockLevel;
    // Three is also the cap, which is why no refill time is given here.
    EXPECT_EQ(model.VideoCharges(), 3);
    EXPECT_FALSE(model.SecondsToNextCharge()) << "full";
    model.Start(2);
    // Slot 2 is the one that shows a video; the charge is spent once it has succeeded.
    EXPECT_EQ(video.shows, 1);
    EXPECT_EQ(model.VideoCharges(), 2);
    EXPECT_EQ(model.SlotOf(2)->state, MouseTrainModel::State::Running);
    w.P().MouseADTrainTime = 600.0f;
    // MouseADTrainTime counts upwards: 600 passed and 3000 left make 3600 for one charge.
    EXPECT_DOUBLE_EQ(*model.SecondsToNextCharge(), 3000.0);
    w.P().CurrentLevelID = ids::kMouseUnlockLevel - 1;
    EXPECT_FALSE(model.SecondsToNextCharge()) << "the charges count only from the mouse level on";

    // No charge: a tip and no video.
    w.M().FinishMouseTrain(2);
    // Set to 0 after the course has finished, so the slot is idle and only the missing charge can
    // stop the start.
    w.P().MouseADTrainNum = 0;
    model.Start(2);
    EXPECT_EQ(video.shows, 1);
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"广告训练次数不足，请等待恢复"});
    EXPECT_EQ(model.SlotOf(2)->state, MouseTrainModel::State::Idle);
}

class MouseMatchModelTest : public testing::Test {
protected:
    // InitProperty runs before the slots are drawn. With the pool {3, 2}, draw 1 falls to the
    // first candidate, competition 3, and 101 to the second, competition 2.
    MouseMatchModelTest() : w(MouseDocs()), model(w.M(), video) {
        w.M().InitProperty();
        // Slot 0 holds competition 3 (2 mice, Claw >= 10), slot 1 competition 2 (1 mouse).
        w.P().MouseMatchPool = {3, 2};
        w.random.Ints({1});
        w.M().AddMouseMatchList(-1);
        w.random.Ints({101});
        w.M().AddMouseMatchList(-1);
    }
    // The order of these members matters: the model is built from the world and the video, so both
    // must be constructed before it and destroyed after it.
    RulesWorld w;
    mg::test::ScriptedVideo video;
    MouseMatchModel model;
};

TEST_F(MouseMatchModelTest, EntrantsAreFreeMiceThatMeetTheDemandsWithTheChanceTheyAdd) {
    const int32_t strong = Add(w, MouseWith(1, 1, 20, 1));  // twice the demand: +50%
    const int32_t fair = Add(w, MouseWith(1, 1, 10, 1));
    const int32_t weak = Add(w, MouseWith(1, 1, 9, 1));
    const int32_t busy = Add(w, MouseWith(1, 1, 30, 1));
    // Takes `busy` out of the choice for slot 0, although its Claw of 30 would make it the
    // strongest entrant.
    w.M().AddMouseMatch(1, busy);
    const auto entrants = model.Entrants(0);
    ASSERT_EQ(entrants.size(), 2u);
    EXPECT_EQ(entrants[0].mouse.id, strong);
    // One strong mouse for two places is worth half; `fair` just meets the demand and adds
    // nothing.
    EXPECT_EQ(entrants[0].addsRate, 50);
    EXPECT_EQ(entrants[1].mouse.id, fair);
    EXPECT_EQ(entrants[1].addsRate, 0);
    // Counts only `weak`. The busy mouse is left out too, but not because of its values.
    EXPECT_EQ(model.ShortOfDemands(0), 1);
    (void)weak;

    // A mouse already in another slot is not entered a second time.
    model.Enter(0, busy);
    EXPECT_TRUE(w.P().MouseMatchList[0].mouseBases.empty());
    model.Enter(0, strong);
    EXPECT_EQ(model.MatchAt(0).doubleRate, 50);
    // Taking the mouse out gives its 50 back and frees it for other slots.
    model.TakeOut(0, strong);
    EXPECT_EQ(model.MatchAt(0).doubleRate, 0);
    EXPECT_EQ(w.P().MouseList.Find(strong)->MatchId, -1);
}

TEST_F(MouseMatchModelTest, StartNeedsAFullSlotAndTheDaysAllowance) {
    const int32_t a = Add(w, MouseWith(1, 1, 10, 1));
    model.Enter(0, a);
    EXPECT_FALSE(model.Start(0));
    // The tip counts the places still open: two places, one mouse entered.
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"参赛斗鼠未满，还需1只"});
    EXPECT_FALSE(w.P().MouseMatchList[0].isStart);

    const int32_t b = Add(w, MouseWith(1, 1, 10, 1));
    model.Enter(0, b);
    // The slot is now full, so only the used-up allowance can refuse this start.
    w.P().CurrentMouseMatchValue = model.StartsAllowed();
    EXPECT_FALSE(model.Start(0));
    EXPECT_EQ(w.presentation.Tips().back(), "今日比赛次数已用完，明天再来吧");
    EXPECT_FALSE(w.P().MouseMatchList[0].isStart);

    // One start is left. It must be accepted and bring the used count exactly to the allowance.
    w.P().CurrentMouseMatchValue = model.StartsAllowed() - 1;
    EXPECT_TRUE(model.Start(0));
    EXPECT_EQ(model.MatchAt(0).state, MouseMatchModel::State::Running);
    EXPECT_EQ(model.StartsUsed(), model.StartsAllowed());
    EXPECT_FALSE(model.Start(0)) << "already running";
}

TEST_F(MouseMatchModelTest, RefreshDrawsANewCompetitionAfterTheVideoUnlessTheSlotMovedOn) {
    // Competition 3 unlocks 1, which is not open yet; competition 2 unlocks nothing.
    EXPECT_EQ(model.MatchAt(0).unlockText, "翻倍获胜解锁：m");
    EXPECT_EQ(model.MatchAt(1).unlockText, "");
    // Opening competition 1 changes the text without the slot being drawn again: the text follows
    // the current pool.
    w.P().MouseMatchPool.push_back(1);
    EXPECT_EQ(model.MatchAt(0).unlockText, "已解锁：m");
    // Only asks for the video. The competition is still the old one while the video is pending.
    model.Refresh(1);
    ASSERT_EQ(video.pending.size(), 1u);
    // Scripted after Refresh on purpose: the draw happens when the video has succeeded, not when
    // it is requested.
    w.random.Ints({1});  // competition 3 this time
    video.Finish(true);
    EXPECT_EQ(w.P().MouseMatchList[1].matchId, 3);
    EXPECT_THAT(video.scenarios, ElementsAre(cfg::AdScenario::MouseMatchRefresh));

    // A slot started while the video played keeps its competition.
    const int32_t a = Add(w, MouseWith(1, 1, 10, 1));
    const int32_t b = Add(w, MouseWith(1, 1, 10, 1));
    model.Refresh(0);
    model.Enter(0, a);
    model.Enter(0, b);
    ASSERT_TRUE(model.Start(0));
    // The state of the slot is checked again when the video ends. No draw is scripted for this,
    // and the slot keeps its two mice and goes on running.
    video.Finish(true);
    EXPECT_EQ(w.P().MouseMatchList[0].mouseBases.size(), 2u);
    EXPECT_TRUE(w.P().MouseMatchList[0].isStart);

    // A failed video refreshes nothing and tips.
    model.Refresh(1);
    // The slot still shows competition 3 from the refresh before, as a failed video draws nothing.
    video.Finish(false);
    EXPECT_EQ(w.P().MouseMatchList[1].matchId, 3);
    EXPECT_EQ(w.presentation.Tips().back(), "广告播放失败！");
}

TEST(MouseMatchModel, ADoubledCollectionSaysSoWithTheCompetitionItUnlocked) {
    // Slot 0: competition 3 (Claw >= 10, 10 money, unlocks 1). The roll 50 doubles only at 100%.
    struct Case { int claw; double money; std::vector<std::string> tips; };
    // Claw 20 is twice the demand for both mice, so the rate is 100, the roll of 50 doubles and 10
    // money becomes 20. Claw 10 only meets the demand: the rate is 0, 50 is above it, and the
    // plain 10 comes without a tip.
    for (const Case& c : {Case{20, 20, {"翻倍获胜！奖励翻倍，解锁新赛事：m"}}, Case{10, 10, {}}}) {
        // Each case gets its own world, because a doubled win changes the pool and tips add up.
        RulesWorld fresh(MouseDocs());
        fresh.M().InitProperty();
        fresh.P().MouseMatchPool = {3};
        fresh.random.Ints({1});
        fresh.M().AddMouseMatchList(-1);
        mg::test::ScriptedVideo video;
        MouseMatchModel m(fresh.M(), video);
        m.Enter(0, Add(fresh, MouseWith(1, 1, c.claw, 1)));
        m.Enter(0, Add(fresh, MouseWith(1, 1, c.claw, 1)));
        ASSERT_TRUE(m.Start(0));
        fresh.P().MouseMatchList[0].isStart = false;
        fresh.P().MouseMatchList[0].isComplete = true;
        // Emptied just before collecting, so the balance checked afterwards is the reward alone.
        Hold(fresh, ids::kMoney, 0);
        fresh.random.Ints({50, 1});  // the doubling roll, then the next competition
        m.Collect(0);
        EXPECT_EQ(fresh.M().ItemNum(ids::kMoney), c.money) << c.claw;
        EXPECT_EQ(fresh.presentation.Tips(), c.tips) << c.claw;
        // The slot has already been replaced by the second draw, so it shows a new competition
        // that is open for entries.
        EXPECT_EQ(m.MatchAt(0).state, MouseMatchModel::State::Open);
    }
}
