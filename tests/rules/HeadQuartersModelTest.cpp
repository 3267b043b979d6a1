// The headquarters screen's model on small tables: the bounds of the team moves, the queue's
// time left, locked kinds and trainings, and refusals that change nothing and say why.
#include "RulesWorld.h"

#include "rules/HeadQuartersModel.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

using test::RulesWorld;

// Each test builds its own RulesWorld, calls InitPlayer, then writes counts, places or queue
// entries straight into the player before it asks a HeadQuartersModel. The model answers from the
// state as it stands at the call, so one instance can be asked again after the player has changed.
// An action is judged twice: by the counts or money left behind, and by the tips the presentation
// recorded.
TEST(HeadQuartersModel, TeamMovesStayWithinReserveTeamAndFreePlaces) {
    // Kind 1001 takes 10 team places a soldier.
    struct Case { int reserve; int team; int placesMax; int move; bool ok; const char* tip; };
    // The second case needs 4 × 10 = 40 of 35 places, while three soldiers need 30 and fit. The
    // third has places to spare, so only the reserve of 2 can refuse it. A negative move sends
    // soldiers back to the reserve: -2 empties the team, and -3 asks for more than stand in it.
    for (const Case c : {Case{5, 0, 35, 3, true, ""}, Case{5, 0, 35, 4, false, "上阵人数已满"},
                         Case{2, 0, 100, 3, false, "兵种储备不足"}, Case{0, 2, 100, -2, true, ""},
                         Case{0, 2, 100, -3, false, "上阵兵种不足"}}) {
        RulesWorld w;
        w.M().InitPlayer();
        SoldierBase& s = w.P().GetSoldier(1001);
        s.Num = c.reserve;
        s.BattleNum = c.team;
        // BattleNum was written straight to the record, so the team's totals are brought in line
        // before a move is tried.
        w.M().SetTeamProperty();
        w.P().SoldierValueMax = c.placesMax;
        HeadQuartersModel model(w.M());
        EXPECT_EQ(model.MoveToTeam(1001, c.move), c.ok) << c.move;
        // A move takes from one count what it adds to the other. A refused move is not cut down to
        // what would fit; both counts stay whole.
        EXPECT_EQ(s.BattleNum, c.ok ? c.team + c.move : c.team) << c.move;
        EXPECT_EQ(s.Num, c.ok ? c.reserve - c.move : c.reserve) << c.move;
        if (c.ok) {
            EXPECT_TRUE(w.presentation.Tips().empty());
        } else {
            EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{c.tip}) << c.move;
        }
        EXPECT_LE(w.P().SoldierValue, c.placesMax);
    }
}

TEST(HeadQuartersModel, TheRecruitChooserStartsAtAWholeTeamOfTheKind) {
    // Kind 1001 costs 50 and takes 10 of the 100 places: a whole team is 10 soldiers.
    struct Case { const char* what; int held; double money; int suggested; };
    // The suggestion is what is missing from a whole team, cut to what the money buys: 10 - 4 = 6,
    // and 120 / 50 gives 2. With 12 held nothing is missing, yet one is still offered; only a lack
    // of money brings it to 0.
    for (const Case c : {Case{"none held", 0, 1e6, 10}, Case{"some held", 4, 1e6, 6},
                         Case{"the money buys fewer", 0, 120, 2}, Case{"a team held already", 12, 1e6, 1},
                         Case{"no money", 0, 10, 0}}) {
        RulesWorld w;
        w.M().InitPlayer();
        SoldierBase& s = w.P().GetSoldier(1001);
        s.Num = c.held;
        s.BattleNum = 0;
        w.P().SoldierValueMax = 100;
        w.P().Package.Find(10001)->num = c.money;
        EXPECT_EQ(HeadQuartersModel(w.M()).SuggestedRecruits(1001), c.suggested) << c.what;
    }
}

TEST(HeadQuartersModel, TheTeamCountIsSetWithinWhatTheTeamMayHold) {
    // Kind 1001 takes 10 team places a soldier: 35 places hold three, whatever the reserve.
    struct Case { int reserve; int team; int target; int most; int after; bool moved; };
    // The most is the smaller of the places' limit, 35 / 10 = 3, and all soldiers of the kind,
    // reserve and team together: 1 + 1 gives 2. Targets are clamped into 0 to that most, so 9
    // becomes 3 and -4 becomes 0. The last case returns false because the count is already 2, not
    // because it was refused.
    for (const Case c : {Case{5, 0, 2, 3, 2, true}, Case{5, 0, 9, 3, 3, true}, Case{5, 2, 0, 3, 0, true},
                         Case{5, 2, -4, 3, 0, true}, Case{1, 1, 2, 2, 2, true}, Case{0, 2, 2, 2, 2, false}}) {
        RulesWorld w;
        w.M().InitPlayer();
        SoldierBase& s = w.P().GetSoldier(1001);
        s.Num = c.reserve;
        s.BattleNum = c.team;
        w.M().SetTeamProperty();
        w.P().SoldierValueMax = 35;
        HeadQuartersModel model(w.M());
        EXPECT_EQ(model.MostInTeam(1001), c.most) << c.reserve << "+" << c.team;
        EXPECT_EQ(model.SetTeamCount(1001, c.target), c.moved) << c.target;
        EXPECT_EQ(s.BattleNum, c.after) << c.target;
        EXPECT_EQ(s.Num + s.BattleNum, c.reserve + c.team);
        // Unlike MoveToTeam, an excessive target is clamped in silence, so no tip is expected in
        // any case.
        EXPECT_TRUE(w.presentation.Tips().empty());
    }
}

TEST(HeadQuartersModel, QueueTimeLeftCountsTheHeadsProgressAndEveryEntryBehindIt) {
    RulesWorld w;
    w.M().InitPlayer();
    HeadQuartersModel model(w.M());
    // With an empty queue both answers are 0, even when some progress is passed in.
    EXPECT_EQ(model.SecondsLeft(0), 0.0f);
    EXPECT_EQ(model.HeadProgress(3), 0.0f);
    // Recruit times 10 s (1001) and 20 s (1002) a soldier.
    w.P().SoldierRecruitQueue = {SoldierRecruitItem(1001, 3), SoldierRecruitItem(1002, 1)};
    const float speed = model.RecruitSpeed();
    // The head has 3 × 10 = 30 s of work, of which 4 are done; the entry behind it adds 1 × 20 s.
    // The recruit speed divides the whole sum of 46.
    EXPECT_FLOAT_EQ(model.SecondsLeft(4), (30.0f - 4.0f + 20.0f) / speed);
    // Progress is that of the one soldier in training, 4 of 10 s, not of the entry's 30 s. It is
    // capped at 1, as 25 s shows.
    EXPECT_FLOAT_EQ(model.HeadProgress(4), 0.4f);
    EXPECT_FLOAT_EQ(model.HeadProgress(25), 1.0f);
    EXPECT_EQ(model.Queue().size(), 2u);
}

TEST(HeadQuartersModel, LockedKindsGoLastWithTheirUnlockItem) {
    auto docs = test::BaseDocs();
    std::string locked = test::SoldierRow(1002, 30, 200, 20, 20);
    // The length 18 is exactly that of the text searched for. If SoldierRow stopped writing that
    // text, find would give npos and replace would throw.
    locked.replace(locked.find("\"UnLockItem\": null"), 18, "\"UnLockItem\": 20001");
    // The locked kind stands first in the table, so finding it last below is the lock's doing and
    // not the table's order.
    docs.Set("soldier_tbsoldierconfig", test::Doc({locked, test::SoldierRow(1001, 100, 100, 10, 10)}));
    RulesWorld w(docs);
    w.M().InitPlayer();
    w.M().RemoveItem(20001, w.M().ItemNum(20001));
    HeadQuartersModel model(w.M());
    auto rows = model.Soldiers();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 1001);
    EXPECT_EQ(rows[1].id, 1002);
    EXPECT_FALSE(rows[1].unlocked);
    EXPECT_EQ(rows[1].lockHint, "获得item20001解锁");
    // The lock is reported as the reason: none count as affordable, and Recruit gives the lock's
    // tip instead of one about money.
    EXPECT_EQ(model.MostAffordable(1002), 0);
    EXPECT_FALSE(model.Recruit(1002, 1));
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"尚未解锁"});

    w.M().AddItem(20001, 1);
    // The earlier list is a copy and would still show the lock, so it is fetched again. With both
    // kinds open, 1002 is back in its table place.
    rows = model.Soldiers();
    EXPECT_EQ(rows[0].id, 1002);
    EXPECT_TRUE(rows[0].unlocked);
}

TEST(HeadQuartersModel, RecruitingBeyondTheMoneyIsRefusedWithATip) {
    RulesWorld w;  // 10000 money, 1001 costs 50
    w.M().InitPlayer();
    w.M().RemoveItem(10001, w.M().ItemNum(10001));
    w.M().AddItem(10001, 120);
    HeadQuartersModel model(w.M());
    EXPECT_EQ(model.MostAffordable(1001), 2);
    // Three cost 150 against 120 held. The order is refused whole, not reduced to the two that
    // could be paid.
    EXPECT_FALSE(model.Recruit(1001, 3));
    EXPECT_EQ(w.M().ItemNum(10001), 120.0);
    EXPECT_TRUE(w.P().SoldierRecruitQueue.empty());
    EXPECT_EQ(w.presentation.Tips(), std::vector<std::string>{"金币不足"});
    EXPECT_TRUE(model.Recruit(1001, 2));
    EXPECT_EQ(w.M().ItemNum(10001), 20.0);
}

TEST(HeadQuartersModel, TrainingShowsEffectAndNextCostAndStopsAtTheTop) {
    RulesWorld w;  // training 1: two levels, +5 then +12, costing 100 then 200
    w.M().InitPlayer();
    HeadQuartersModel model(w.M());
    // The lambda returns a copy of a freshly built row, so each call sees the level reached by
    // then.
    auto first = [&] { return model.Trainings().front(); };
    EXPECT_EQ(first().level, 0);
    EXPECT_EQ(first().nextCost, 100.0);
    EXPECT_EQ(first().nextEffect, 5.0f);
    EXPECT_TRUE(model.LevelTraining(1));
    EXPECT_EQ(first().effect, 5.0f);
    EXPECT_EQ(first().nextCost, 200.0);
    EXPECT_TRUE(model.LevelTraining(1));
    EXPECT_EQ(first().level, 2);
    // A next cost of 0 marks the top level and does not mean a free one: the next attempt is
    // refused and takes no money.
    EXPECT_EQ(first().nextCost, 0.0);
    const double money = w.M().ItemNum(10001);
    EXPECT_FALSE(model.LevelTraining(1));
    EXPECT_EQ(w.M().ItemNum(10001), money);
    EXPECT_EQ(w.presentation.Tips().back(), "已满级");
}

}  // namespace
}  // namespace mg
