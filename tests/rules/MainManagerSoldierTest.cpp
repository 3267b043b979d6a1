// Soldiers: recruiting into reserve, moves into and out of the team, the recruitment queue,
// the recruitment cost check, and training levels with their money cost.
#include "RulesWorld.h"

#include <gmock/gmock.h>

using mg::SoldierRecruitItem;
using mg::test::EventCounter;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// Reduces each entry to its kind and count, front of the queue first, so tests can compare order
// and content in one step.
std::vector<std::pair<int, int>> Queue(const mg::PlayerData& p) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : p.SoldierRecruitQueue) out.emplace_back(e.id, e.num);
    return out;
}

}  // namespace

TEST(Soldier, RecruitedSoldiersEnterTheReserve) {
    RulesWorld w;
    w.M().InitPlayer();
    std::vector<std::string> order;
    auto task = w.M().TaskEvent.Subscribe([&] { order.push_back("task"); });
    auto recruit = w.M().SoldierRecruitEvent.Subscribe([&] { order.push_back("recruit"); });
    EventCounter team(w.M().TeamPropertyEvent);
    w.M().AddSoldier(1002, 3, 1);
    EXPECT_EQ(w.P().Soldiers.Find(1002)->Num, 3);
    EXPECT_EQ(w.P().Soldiers.Find(1002)->BattleNum, 0);
    // The task event comes first, so recruit listeners run after the task listeners have seen the
    // new soldiers.
    EXPECT_THAT(order, ElementsAre("task", "recruit"));
    EXPECT_EQ(team.Count(), 0);
    EXPECT_EQ(w.P().SoldierValue, 0);  // reserve does not count toward the team
}

// A positive count moves soldiers from reserve to team and a negative one moves them back. A move
// larger than its source is refused as a whole: 7 with 6 in reserve leaves 6 and 4, not 0 and 10.
// Types other than 1 and 2 change nothing and log nothing that is checked here.
TEST(Soldier, MovesIntoAndOutOfTheTeam) {
    struct Case { int num; int type; int reserve; int team; int value; const char* log; };
    // Starting from 10 in reserve and 4 in the team (value 40).
    for (const Case c : {Case{3, 2, 3, 7, 70, nullptr}, Case{6, 2, 0, 10, 100, nullptr},
                         Case{7, 2, 6, 4, 40, "兵种储备不足"}, Case{-4, 2, 10, 4 - 4, 0, nullptr},
                         Case{-1, 2, 7, 3, 30, nullptr}, Case{-5, 2, 6, 4, 40, "上阵兵种不足"},
                         Case{2, 3, 6, 4, 40, nullptr}, Case{2, 0, 6, 4, 40, nullptr}}) {
        RulesWorld w;
        w.M().InitPlayer();
        // Leaves 6 of the ten in reserve and 4 in the team, worth 40. The expected numbers are
        // counted from there, for example 6 − 3 = 3 and 4 + 3 = 7.
        w.M().AddSoldier(1001, 4, 2);
        EventCounter team(w.M().TeamPropertyEvent);
        EventCounter recruit(w.M().SoldierRecruitEvent);
        // Counters and log start after the set-up move, so that move is not counted.
        w.log.ClearCapture();
        w.M().AddSoldier(1001, c.num, c.type);
        const mg::SoldierBase& s = *w.P().Soldiers.Find(1001);
        const std::string label = std::to_string(c.num) + "/" + std::to_string(c.type);
        EXPECT_EQ(s.Num, c.reserve) << label;
        EXPECT_EQ(s.BattleNum, c.team) << label;
        EXPECT_EQ(w.P().SoldierValue, c.value) << label;
        // An accepted move raises the team event once. A refused move or another type raises none,
        // so listeners are not called for an unchanged team.
        const bool moved = c.type == 2 && c.log == nullptr;
        EXPECT_EQ(team.Count(), moved ? 1 : 0) << label;
        EXPECT_EQ(recruit.Count(), 0) << label;
        if (c.log) {
            EXPECT_TRUE(w.log.Contains(c.log)) << label;
        }
    }
}

TEST(Soldier, QueueTakesEntriesInOrder) {
    RulesWorld w;
    EventCounter events(w.M().SoldierRecruitEvent);
    w.M().AddSoldierRecruit(SoldierRecruitItem(1001, 3));
    w.M().AddSoldierRecruit(SoldierRecruitItem(1002, 2));
    EXPECT_TRUE(w.P().isRecruiting);
    EXPECT_EQ(w.log.Count("添加招募队列"), 2u);
    // One event for each accepted entry. Entries are not merged or sorted, as the queue below
    // shows.
    EXPECT_EQ(events.Count(), 2);
    EXPECT_THAT(Queue(w.P()), ElementsAre(std::pair(1001, 3), std::pair(1002, 2)));

    // Nothing, or less than nothing, is not queued.
    w.M().AddSoldierRecruit(SoldierRecruitItem(1001, 0));
    w.M().AddSoldierRecruit(SoldierRecruitItem(1001, -2));
    EXPECT_EQ(events.Count(), 2);
    EXPECT_EQ(w.P().SoldierRecruitQueue.size(), 2u);

    // Takes the entry at the front, here 1001, so recruitment is served first in, first out.
    w.M().RemoveSoldierRecruit();
    EXPECT_THAT(Queue(w.P()), ElementsAre(std::pair(1002, 2)));
    w.M().RemoveSoldierRecruit();
    EXPECT_TRUE(w.P().SoldierRecruitQueue.empty());
    // Two additions and two removals. The refused entries above raised nothing, and neither does
    // the removal from an empty queue below.
    EXPECT_EQ(events.Count(), 4);
    w.M().RemoveSoldierRecruit();  // an empty queue stays empty
    EXPECT_EQ(events.Count(), 4);
    EXPECT_TRUE(w.P().isRecruiting);  // the tick clears it when it finds the queue empty
}

TEST(Soldier, RecruitmentPaysTheCostPerSoldier) {
    // Kind 1002 costs 100 money and 2 of item 20001 per soldier; the player has 10000 money.
    struct Case { int count; double item; bool ok; double moneyLeft; double itemLeft; };
    // Both costs are checked before either is taken. Three soldiers need 300 money and 6 items, so
    // with 5 items the money also stays at 10000. A hundred soldiers use up exactly 10000 and 200,
    // which is still allowed, while 101 need 10100 money and fail however many items there are.
    for (const Case c : {Case{3, 6, true, 9700, 0}, Case{3, 5, false, 10000, 5}, Case{100, 200, true, 0, 0},
                         Case{101, 1000, false, 10000, 1000}, Case{0, 10, false, 10000, 10},
                         Case{-2, 10, false, 10000, 10}}) {
        RulesWorld w;
        w.M().AddItem(20001, c.item);
        EventCounter events(w.M().SoldierRecruitEvent);
        EXPECT_EQ(w.M().RecruitSoldier(1002, c.count), c.ok) << c.count;
        EXPECT_EQ(w.M().ItemNum(10001), c.moneyLeft) << c.count;
        EXPECT_EQ(w.M().ItemNum(20001), c.itemLeft) << c.count;
        if (c.ok) {
            // The cost is paid when the order is queued, and the whole count goes in as one entry.
            EXPECT_THAT(Queue(w.P()), ElementsAre(std::pair(1002, c.count)));
            EXPECT_EQ(events.Count(), 1);
        } else {
            EXPECT_TRUE(w.P().SoldierRecruitQueue.empty());
            EXPECT_EQ(events.Count(), 0);
        }
        // A count of zero or less is turned down without the error line, which is written for a
        // cost that cannot be met.
        EXPECT_EQ(w.log.Contains("添加招募队列错误"), !c.ok && c.count > 0) << c.count;
    }
}

TEST(Soldier, RecruitmentCountsTwoPairsOfOneItemTogether) {
    auto docs = mg::test::BaseDocs();
    // Kind 1001 lists item 10001 twice, 6000 and 5000. Either pair fits into 10000 on its own, so
    // a check made pair by pair would accept the order and then run short.
    docs.Set("soldier_tbsoldierconfig", mg::test::Doc({mg::test::SoldierRow(1001, 1, 1, 1, 1, {{10001, 6000}, {10001, 5000}})}));
    RulesWorld w(docs);
    EXPECT_FALSE(w.M().RecruitSoldier(1001, 1));  // 11000 needed, 10000 held
    EXPECT_EQ(w.M().ItemNum(10001), 10000.0);
    w.M().AddItem(10001, 1000);
    EXPECT_TRUE(w.M().RecruitSoldier(1001, 1));
    // 11000 held minus 6000 and 5000 leaves exactly nothing, so both pairs were charged.
    EXPECT_EQ(w.M().ItemNum(10001), 0.0);
}

TEST(Soldier, TrainingLevelsUpToTheMaximum) {
    RulesWorld w;
    w.M().InitPlayer();
    EventCounter trained(w.M().SoldierTrainEvent);
    EventCounter rebuilt(w.M().PropertysEvent);
    w.M().AddSoldierTrianLevel(1);
    EXPECT_EQ(w.P().SoldierTrain.Find(1)->Level, 1);
    EXPECT_EQ(w.P().SoldierTrain.Find(1)->SoldierId, 1001);
    EXPECT_EQ(w.P().SoldierTrain.Find(1)->Property, cfg::Property::BaseAtk_Soldier1001);
    EXPECT_EQ(w.P().SoldierTrain.Find(1)->PropertyBase, cfg::PropertyBase::BaseAtk);
    EXPECT_EQ(w.P().Soldiers.Find(1001)->Atk, 105.0f);
    w.M().AddSoldierTrianLevel(1);
    // A level's value replaces the one before it and does not add to it: 100 + 12 = 112, not 100 +
    // 5 + 12 = 117.
    EXPECT_EQ(w.P().Soldiers.Find(1001)->Atk, 112.0f);
    w.M().AddSoldierTrianLevel(1);  // MaxLevel 2: ignored
    EXPECT_EQ(w.P().SoldierTrain.Find(1)->Level, 2);
    EXPECT_EQ(trained.Count(), 2);
    // Each gained level brings one rebuild, which is why attack is up to date without a call to
    // ResetProperty. The ignored third call raises neither event.
    EXPECT_EQ(rebuilt.Count(), 2);
}

TEST(Soldier, BuyingATrainingLevelCostsThatLevelsMoney) {
    RulesWorld w;
    w.M().InitPlayer();
    w.M().RemoveItem(10001, 9700);  // 300 left; levels cost 100 then 200
    EXPECT_TRUE(w.M().BuySoldierTrainLevel(1));
    // 300 − 100 = 200, just enough for the second level, which leaves 0.
    EXPECT_EQ(w.M().ItemNum(10001), 200.0);
    EXPECT_TRUE(w.M().BuySoldierTrainLevel(1));
    EXPECT_EQ(w.M().ItemNum(10001), 0.0);
    EXPECT_EQ(w.P().SoldierTrain.Find(1)->Level, 2);
    // One coin effect for each completed purchase.
    EXPECT_THAT(w.presentation.Effects(), ElementsAre("Effect/ui_coinCost", "Effect/ui_coinCost"));
    w.M().AddItem(10001, 1000);
    EXPECT_FALSE(w.M().BuySoldierTrainLevel(1));  // at the maximum: nothing is charged
    EXPECT_EQ(w.M().ItemNum(10001), 1000.0);

    // Training 2 costs 10, 20, 30; short of money nothing changes.
    w.M().RemoveItem(10001, 995);
    EXPECT_FALSE(w.M().BuySoldierTrainLevel(2));
    EXPECT_EQ(w.M().ItemNum(10001), 5.0);
    EXPECT_EQ(w.P().SoldierTrain.Find(2)->Level, 0);
    // Still the two effects from before, so a refused purchase plays none.
    EXPECT_EQ(w.presentation.Effects().size(), 2u);
}
