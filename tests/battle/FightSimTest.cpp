// The fight's numbers: set-up sums, the turn loop's timing, the damage walk, fleeing and the
// report.
#include <gtest/gtest.h>

#include "battle/FightSim.h"
#include "battle/FightTestSupport.h"
#include "host/Log.h"
#include "host/Random.h"

namespace mg {
namespace {

using test::Frames;
using test::kFrame;
using test::kFramesPerTurn;

class FightSimTest : public ::testing::Test {
protected:
    // A player team of 10 soldiers (atk 10, hp 10 each) against `enemy`.
    static FightInput Basic(int32_t mAttack = 100, int32_t mHp = 100) {
        FightInput in;
        in.index = 1001;
        in.m_attack = mAttack;
        in.m_hp = mHp;
        in.AddPlayerGroup(1001, 10, 10.0f, 10.0f);
        return in;
    }

    host::Log log;
    host::ScriptedRandom random;
    test::RecordingReport report;
};

TEST_F(FightSimTest, EnemyPoolsTruncateEachGroupBeforeSumming) {
    FightInput in;
    in.AddEnemyGroup(1001, 3, 1.5f, 2.7f);   // atk 4.5 -> 4, hp 8.1 -> 8
    in.AddEnemyGroup(1002, 1, 0.5f, 0.5f);   // 0 and 0, not a half carried into the sum
    in.AddEnemyGroup(1003, 1, 0.5f, 0.5f);
    EXPECT_EQ(in.e_attack, 4);
    EXPECT_EQ(in.e_hp, 8);
    ASSERT_EQ(in.enemyGroups.size(), 3u);
    EXPECT_EQ(in.enemyGroups[0].num, 3);
    // A broken table value clamps instead of overflowing.
    in.AddEnemyGroup(1004, 2000000000, 1e9f, 1e9f);
    EXPECT_EQ(in.e_hp, INT32_MAX);
}

TEST_F(FightSimTest, EnemyWithNoGroupsLosesAtTheFirstHit) {
    random.Ints({90});
    FightSim sim(Basic(), random, log);
    sim.SetReport(&report);
    Frames(sim, 8);  // 2.0 s: nothing dealt yet
    EXPECT_TRUE(sim.State().isShow);
    EXPECT_FALSE(sim.State().m);
    sim.Update(kFrame);  // 2.25 s
    EXPECT_TRUE(sim.State().win);
    EXPECT_TRUE(sim.State().ShowFinish);
    EXPECT_EQ(sim.State().e_hp, -90);
    EXPECT_TRUE(log.Contains("敌人收到90伤害"));
}

TEST_F(FightSimTest, WinningHitEndsTheTurnAndReportsAfterTheWait) {
    FightInput in = Basic();
    in.AddEnemyGroup(2001, 5, 3.0f, 10.0f);  // 50 hp
    random.Ints({100});
    struct Order : FightObserver {
        std::vector<std::string> events;
        test::RecordingReport* report = nullptr;
        void OnClose() override { events.push_back(report->calls.empty() ? "close" : "close-after-report"); }
    } order;
    order.report = &report;
    FightSim sim(in, random, log);
    sim.SetReport(&report);
    sim.SetObserver(&order);
    Frames(sim, 9);
    ASSERT_TRUE(sim.State().win);
    EXPECT_EQ(sim.State().fightTime, 0.0f);
    EXPECT_FALSE(sim.State().m);
    // No enemy hit follows (the scripted source has nothing left to draw) and the page waits.
    Frames(sim, 5);  // 1.25 s of waiting
    EXPECT_TRUE(report.calls.empty());
    EXPECT_EQ(sim.State().m_hp, 100);
    sim.Update(kFrame);  // 1.5 s
    ASSERT_EQ(report.calls.size(), 1u);
    EXPECT_EQ(order.events, std::vector<std::string>{"close"});
    EXPECT_FALSE(report.calls[0].offer);
    EXPECT_TRUE(report.calls[0].win);
    EXPECT_EQ(report.calls[0].index, 1001);
    EXPECT_EQ(report.calls[0].result, (std::vector<FightBase>{{1001, 10}}));
    // Enemy groups stay as they stood when the pool ran out.
    EXPECT_EQ(sim.State().e_mateList, (std::vector<FightBase>{{2001, 5}}));
    Frames(sim, 20);
    EXPECT_EQ(report.calls.size(), 1u);
}

TEST_F(FightSimTest, ThresholdsCompareInDoublePrecision) {
    FightInput in = Basic();
    in.AddEnemyGroup(2001, 100, 1.0f, 10.0f);
    FightSim sim(in, random, log);
    // 1.1f is just above 1.1, so the cloud starts; 2.1f is just below 2.1, so no hit yet.
    sim.Update(1.1f);
    EXPECT_TRUE(sim.State().FumesShow);
    sim.Update(1.0f);
    EXPECT_LT(static_cast<double>(sim.State().fightTime), 2.1);
    EXPECT_FALSE(sim.State().m);
    random.Ints({90});
    sim.Update(0.001f);
    EXPECT_TRUE(sim.State().m);
}

TEST_F(FightSimTest, AttackZeroNeverEndsByItself) {
    host::SeededRandom seeded(7);
    FightInput in = Basic(0, 100);
    in.AddEnemyGroup(2001, 10, 0.0f, 10.0f);
    FightSim sim(in, seeded, log);
    sim.SetReport(&report);
    Frames(sim, 200 * kFramesPerTurn);
    EXPECT_TRUE(sim.State().isShow);
    EXPECT_EQ(sim.State().e_hp, 100);
    EXPECT_EQ(sim.State().m_hp, 100);
    EXPECT_TRUE(report.calls.empty());
    EXPECT_EQ(log.Count("敌人收到0伤害"), 200u);
}

TEST_F(FightSimTest, FleeIsTakenAtTheNextPlayersHit) {
    FightInput in = Basic(10, 1000);
    in.index = 3;
    in.fightType = FightType::Offer;
    in.AddEnemyGroup(2001, 100, 1.0f, 10.0f);  // 1000 hp, 100 attack
    // Turn 1: the player hits for 10 (one enemy soldier falls, the enemy's attack drops to 99),
    // then the enemy for 99, after the flee was pressed.
    random.Ints({100, 100});
    FightSim sim(in, random, log);
    sim.SetReport(&report);
    Frames(sim, 9);  // the player's hit has been dealt
    sim.RunClick();
    EXPECT_TRUE(sim.State().isShow);
    sim.Update(kFrame);  // the enemy's hit of this turn still lands
    EXPECT_EQ(sim.State().m_hp, 901);
    EXPECT_TRUE(sim.State().isShow);
    Frames(sim, 9);  // the next player's hit: the flee, nothing drawn or dealt
    EXPECT_FALSE(sim.State().isShow);
    EXPECT_TRUE(sim.State().ShowFinish);
    EXPECT_EQ(sim.State().e_hp, 990);
    Frames(sim, 6);
    ASSERT_EQ(report.calls.size(), 1u);
    EXPECT_TRUE(report.calls[0].offer);
    EXPECT_FALSE(report.calls[0].win);
    EXPECT_EQ(report.calls[0].index, 3);
    EXPECT_EQ(report.calls[0].result, (std::vector<FightBase>{{1001, 1}}));  // 99 damage, 10 hp each
}

TEST_F(FightSimTest, DefeatReportsEveryGroupAtZero) {
    FightInput in;
    in.m_attack = 10;
    in.m_hp = 50;  // the pool is smaller than the groups' hit points
    in.AddPlayerGroup(1001, 10, 1.0f, 10.0f);
    in.AddPlayerGroup(1002, 5, 1.0f, 10.0f);
    in.AddEnemyGroup(2001, 10, 6.0f, 100.0f);  // 60 attack
    random.Ints({100, 100});
    FightSim sim(in, random, log);
    sim.SetReport(&report);
    Frames(sim, kFramesPerTurn);
    EXPECT_TRUE(sim.State().ShowFinish);
    EXPECT_FALSE(sim.State().win);
    EXPECT_EQ(sim.State().m_hp, -10);
    EXPECT_EQ(sim.State().lastdamage_m, 0);
    Frames(sim, 6);
    ASSERT_EQ(report.calls.size(), 1u);
    EXPECT_EQ(report.calls[0].result, (std::vector<FightBase>{{1001, 0}, {1002, 0}}));
    EXPECT_FALSE(log.Contains("我方死亡"));
}

// The damage walk on one side, case by case.
struct WalkCase {
    const char* name;
    int32_t camp;
    std::vector<FightGroup> groups;  // hp pool = 1000, attack pool = 500
    int32_t firstHit;                // a hit before the one checked (0: none), to leave a carry
    int32_t dmg;
    std::vector<int32_t> numsAfter;
    int32_t hpAfter;
    int32_t atkAfter;
    int32_t carriedAfter;
    std::vector<std::string> lines;  // every log line of the last hit
};

class FightWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(FightWalkTest, Walks) {
    const WalkCase& c = GetParam();
    FightInput in;
    if (c.camp == 1) {
        in.m_hp = 1000;
        in.m_attack = 500;
        in.playerGroups = c.groups;
    } else {
        in.e_hp = 1000;
        in.e_attack = 500;
        in.enemyGroups = c.groups;
    }
    host::Log log;
    host::ScriptedRandom random;
    FightSim sim(in, random, log);
    if (c.firstHit > 0) sim.GetDamage(c.camp, c.firstHit);
    log.ClearCapture();
    sim.GetDamage(c.camp, c.dmg);
    const FightState& s = sim.State();
    const auto& list = c.camp == 1 ? s.m_mateList : s.e_mateList;
    std::vector<int32_t> nums;
    for (const FightBase& g : list) nums.push_back(g.num);
    EXPECT_EQ(nums, c.numsAfter);
    EXPECT_EQ(c.camp == 1 ? s.m_hp : s.e_hp, c.hpAfter);
    EXPECT_EQ(c.camp == 1 ? s.m_attack : s.e_attack, c.atkAfter);
    EXPECT_EQ(c.camp == 1 ? s.lastdamage_m : s.lastdamage_e, c.carriedAfter);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FightWalkTest,
    ::testing::Values(
        WalkCase{"ExactWholeGroupIsAbsorbedWithKEqualN", 2, {{1, 4, 10.0f, 25.0f, {}}, {2, 3, 1.0f, 5.0f, {}}}, 0, 100,
                 {0, 3}, 900, 460, 0,
                 {"敌人收到100伤害", "敌人死亡4个ID1,剩余伤害为0,atk460,hp900"}},
        WalkCase{"WholeGroupThenPartial", 2, {{1, 2, 10.0f, 25.0f, {}}, {2, 10, 3.0f, 7.0f, {}}}, 0, 75, {0, 7}, 925,
                 471, 4,
                 {"敌人收到75伤害", "敌人死亡2个ID1,剩余伤害为25,atk480,hp925",
                  "敌人死亡3个ID2,剩余伤害为4,atk471,hp925"}},
        WalkCase{"PlayerWholeGroupLineHasTwoCommas", 1, {{1, 2, 10.0f, 25.0f, {}}, {2, 10, 3.0f, 7.0f, {}}}, 0, 75,
                 {0, 7}, 925, 471, 4,
                 {"主角收到75伤害", "我方死亡2个ID1,,剩余伤害为25,atk480,hp925",
                  "我方死亡3个ID2,剩余伤害为4,atk471,hp925"}},
        // 5 left over from a hit of 35 on 10-hp soldiers rides on the next hit: 5 + 15 = 20.
        WalkCase{"CarriedDamageJoinsTheNextHit", 2, {{1, 10, 1.0f, 10.0f, {}}}, 35, 15, {5}, 945, 495, 0,
                 {"敌人收到20伤害", "敌人死亡2个ID1,剩余伤害为0,atk495,hp945"}},
        WalkCase{"SkipsEmptyGroupsAndDropsWhatIsLeft", 2, {{1, 0, 1.0f, 10.0f, {}}, {2, 2, 5.0f, 10.0f, {}}}, 0, 50,
                 {0, 0}, 950, 490, 0,
                 {"敌人收到50伤害", "敌人死亡2个ID2,剩余伤害为30,atk490,hp950"}},
        WalkCase{"SoldiersWithoutHitPointsDieWholeAndNeverDivideByZero", 2,
                 {{1, 3, 1.0f, 0.0f, {}}, {2, 1, 0.0f, 0.0f, {}}}, 0, 0, {3, 1}, 1000, 500, 0,
                 {"敌人收到0伤害", "敌人死亡0个ID1,剩余伤害为0,atk500,hp1000"}},
        WalkCase{"DefeatEmptiesThePlayersGroupsAndKeepsTheCarry", 1, {{1, 10, 1.0f, 10.0f, {}}}, 15, 995, {0}, -15,
                 499, 5, {"主角收到1000伤害"}},
        WalkCase{"EnemyPoolOutLeavesItsGroups", 2, {{1, 10, 1.0f, 10.0f, {}}}, 0, 1000, {10}, 0, 500, 0,
                 {"敌人收到1000伤害"}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mg
