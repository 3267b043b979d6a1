// Mouse competitions: drawing slots, entering/swapping/removing mice with their refusals, the
// doubling chance, starting, collecting (doubled or not, unlocks) and replacing a slot in place.
#include "MouseTestDocs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

using mg::test::EventCounter;
using mg::test::MouseDocs;
using mg::test::MouseWith;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// The competitions of the fixture: see MouseDocs.
constexpr int kThreeMice = 1;  // 3 mice, Conflict >= 10, Occlusal >= 5; unlocks 5
constexpr int kOpen = 2;       // 1 mouse, no demands
constexpr int kClaw = 3;       // 2 mice, Claw >= 10; unlocks 1
constexpr int kHundred = 5;    // 100 mice, Physique >= 1

// Unlocks `pool` and draws one slot per entry of `picks` (each a competition of the pool).
void Slots(RulesWorld& w, const std::vector<int32_t>& pool, const std::vector<int32_t>& picks) {
    w.P().MouseMatchPool = pool;
    for (const int32_t pick : picks) {
        // The id 0 of the pool is no candidate.
        const auto at = std::count_if(pool.begin(), std::find(pool.begin(), pool.end(), pick),
                                      [](int32_t id) { return id != 0; });
        // Each candidate owns a hundred draw values, so its position among the non-zero ids gives
        // its first one. With the pool {0, 1, 2} and the pick 2, one candidate stands before it
        // and the draw is 101. A pick must be in the pool: otherwise the count covers the whole
        // pool and the draw lies past the last candidate.
        w.random.Ints({static_cast<int>(at) * 100 + 1});
        // Position -1 appends, so the slots end up in the order of `picks`.
        w.M().AddMouseMatchList(-1);
    }
}

// Adds a mouse with the given fighting values and returns its uid.
int32_t Mouse(RulesWorld& w, int conflict, int occlusal, int claw, int physique) {
    // Read before the mouse is added: it takes the counter's current value, and adding it moves
    // the counter on.
    const int32_t uid = w.P().mouseUid;
    w.M().AddMouse(MouseWith(conflict, occlusal, claw, physique));
    return uid;
}

// Gives access to the live slot, so tests can set its state as well as check it. A bad index
// throws instead of reading past the list.
mg::MouseMatchBase& SlotAt(RulesWorld& w, size_t index) { return w.P().MouseMatchList.at(index); }

// Lets a slot's time run out, as the frame tick does.
void Finish(RulesWorld& w, size_t index) {
    // Both flags change together, because a slot is collected only once it is complete. Mice and
    // rate stay as they were.
    SlotAt(w, index).isStart = false;
    SlotAt(w, index).isComplete = true;
}

}  // namespace

TEST(MouseMatch, DrawnSlotsCopyTheirCompetition) {
    RulesWorld w(MouseDocs());
    // Attached before the slots are drawn, so that both appends are counted.
    EventCounter events(w.M().MouseMatchEvent);
    Slots(w, {0, kThreeMice, kOpen}, {kOpen, kThreeMice});
    ASSERT_EQ(w.P().MouseMatchList.size(), 2u);
    // Only the id and the time are filled in: the comparison below thereby also checks that a new
    // slot leaves the other compared fields at their defaults.
    mg::MouseMatchBase expected;
    expected.matchId = kOpen;
    expected.Time = 30.0f;
    EXPECT_EQ(SlotAt(w, 0), expected);
    EXPECT_EQ(SlotAt(w, 1).matchId, kThreeMice);
    EXPECT_EQ(SlotAt(w, 1).Time, 60.0f);
    EXPECT_EQ(events.Count(), 2);

    // Inserting before a position; the id 0 of the pool is never drawn (two candidates: 1..200).
    w.random.Ints({200});
    // Draw 200 is the last value of the second candidate, kOpen. Inserting at 1 pushes the slot
    // that stood there to 2.
    w.M().AddMouseMatchList(1);
    EXPECT_EQ(SlotAt(w, 1).matchId, kOpen);
    EXPECT_EQ(SlotAt(w, 2).matchId, kThreeMice);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    EXPECT_THROW(w.M().AddMouseMatchList(9), std::out_of_range);
}

struct RateCase {
    const char* name;
    int32_t matchId;
    std::vector<std::array<int, 4>> mice;  // Conflict, Occlusal, Claw, Physique
    int32_t rate;
};

class DoubleRate : public testing::TestWithParam<RateCase> {};

// The rate is the share of strong mice among the places of the competition, not among the mice
// entered, as a whole percentage cut down. One strong mouse for three places gives 33 and two give
// 66. A mouse is strong only if it reaches twice the value of every demand: against 10 and 5, the
// pair 20 and 9 adds nothing.
TEST_P(DoubleRate, CountsMiceThatMeetEveryDemandTwice) {
    const RateCase& c = GetParam();
    RulesWorld w(MouseDocs());
    Slots(w, {kThreeMice, kOpen, kClaw, kHundred}, {c.matchId});
    for (const auto& v : c.mice) w.M().AddMouseMatch(0, Mouse(w, v[0], v[1], v[2], v[3]));
    // Without this check a refused mouse would also leave the rate at 0, and the cases that expect
    // 0 would pass for the wrong reason.
    ASSERT_EQ(SlotAt(w, 0).mouseBases.size(), c.mice.size());
    EXPECT_EQ(SlotAt(w, 0).DoubleRate, c.rate);
}

std::vector<RateCase> RateCases() {
    std::vector<RateCase> cases = {
        {"OneStrongOfThree", kThreeMice, {{20, 10, 0, 0}}, 33},
        {"TwoStrongOfThree", kThreeMice, {{20, 10, 0, 0}, {30, 30, 0, 0}}, 66},
        {"EqualToDemandAddsNothing", kThreeMice, {{10, 5, 0, 0}}, 0},
        {"OneDemandShortOfTwice", kThreeMice, {{20, 9, 0, 0}}, 0},
        {"ExactlyTwiceAddsHalf", kClaw, {{0, 0, 20, 0}}, 50},
        {"JustBelowTwice", kClaw, {{0, 0, 19, 0}}, 0},
        {"AllStrong", kClaw, {{0, 0, 20, 0}, {0, 0, 25, 0}}, 100},
        {"NoDemandsCountsEveryMouse", kOpen, {{0, 0, 0, 0}}, 100},
    };
    // 29 of 100: single precision gives 29 where double precision would truncate 28.999… to 28.
    RateCase hundred{"TwentyNineOfAHundred", kHundred, {}, 29};
    // Physique 2 is exactly twice the demand of 1, so each of these mice counts.
    for (int k = 0; k < 29; ++k) hundred.mice.push_back({0, 0, 0, 2});
    cases.push_back(hundred);
    return cases;
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(MouseMatch, DoubleRate, testing::ValuesIn(RateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MouseMatch, EnteringIsRefusedWhenFullTwiceOrTooWeak) {
    RulesWorld w(MouseDocs());
    Slots(w, {kOpen, kClaw}, {kOpen, kClaw});
    const int32_t a = Mouse(w, 0, 0, 10, 0);
    const int32_t b = Mouse(w, 0, 0, 10, 0);
    // One below the Claw demand of 10; the high values elsewhere do not make up for it.
    const int32_t weak = Mouse(w, 50, 50, 9, 50);
    EventCounter events(w.M().MouseMatchEvent);

    w.M().AddMouseMatch(0, a);
    // MatchId holds the index of the slot the mouse is entered in, and -1 means it is free.
    EXPECT_EQ(w.P().MouseList.Find(a)->MatchId, 0);
    w.M().AddMouseMatch(0, b);  // the (MouseNum + 1)-th
    EXPECT_TRUE(w.log.Contains("赛事斗鼠列表已满"));
    EXPECT_EQ(w.P().MouseList.Find(b)->MatchId, -1);
    EXPECT_THAT(SlotAt(w, 0).mouseBases, ElementsAre(a));

    w.M().AddMouseMatch(1, b);
    // The slot has two places and one is still open, so only the check for a repeated mouse can
    // refuse this.
    w.M().AddMouseMatch(1, b);
    EXPECT_TRUE(w.log.Contains("赛事列表已有该斗鼠"));
    EXPECT_THAT(SlotAt(w, 1).mouseBases, ElementsAre(b));

    w.M().AddMouseMatch(1, weak);
    // This is the only one of the three refusals that reaches the player as a tip; the other two
    // are just logged.
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("斗鼠属性不足，好好培养一下吧"));
    EXPECT_EQ(w.P().MouseList.Find(weak)->MatchId, -1);
    // The two accepted entries raise the event, the refusals do not.
    EXPECT_EQ(events.Count(), 2);

    // Unlike the refusals above, an unknown uid or slot index is a caller's mistake and throws.
    EXPECT_THROW(w.M().AddMouseMatch(1, 4242), std::out_of_range);
    EXPECT_THROW(w.M().AddMouseMatch(2, a), std::out_of_range);
}

TEST(MouseMatch, SwappingReplacesOneMouse) {
    RulesWorld w(MouseDocs());
    Slots(w, {kThreeMice, kClaw}, {kThreeMice, kClaw});
    const int32_t plain = Mouse(w, 10, 5, 10, 0);
    const int32_t strong = Mouse(w, 20, 10, 20, 0);
    const int32_t weak = Mouse(w, 9, 50, 50, 0);
    w.M().AddMouseMatch(0, plain);
    EventCounter events(w.M().MouseMatchEvent);

    // The arguments are the incoming mouse, the outgoing mouse and the slot. `strong` is not
    // entered yet, so there is nothing to replace.
    w.M().SwapMouseMatch(strong, strong, 0);
    EXPECT_TRUE(w.log.Contains("赛事斗鼠列表不存在该斗鼠  index:0mouse:" + std::to_string(strong)));
    w.M().SwapMouseMatch(weak, plain, 0);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("斗鼠属性不足，好好培养一下吧"));
    EXPECT_EQ(events.Count(), 0);

    w.M().SwapMouseMatch(strong, plain, 0);
    EXPECT_THAT(SlotAt(w, 0).mouseBases, ElementsAre(strong));
    EXPECT_EQ(w.P().MouseList.Find(plain)->MatchId, -1);
    EXPECT_EQ(w.P().MouseList.Find(strong)->MatchId, 0);
    // Recomputed by the swap: one strong mouse for three places.
    EXPECT_EQ(SlotAt(w, 0).DoubleRate, 33);
    EXPECT_EQ(events.Count(), 1);

    // A full slot refuses every swap: the outgoing mouse still counts.
    w.M().AddMouseMatch(1, plain);
    // `weak` falls short only in slot 0, where Conflict 9 misses 10. Here Claw 50 is more than
    // enough.
    w.M().AddMouseMatch(1, weak);
    ASSERT_EQ(SlotAt(w, 1).mouseBases.size(), 2u);
    // Claw 30 meets the demand, so the refusal below can only come from the full slot.
    const int32_t other = Mouse(w, 0, 0, 30, 0);
    w.M().SwapMouseMatch(other, plain, 1);
    EXPECT_TRUE(w.log.Contains("赛事斗鼠列表已满"));
    EXPECT_THAT(SlotAt(w, 1).mouseBases, ElementsAre(plain, weak));

    // Set by hand, because StartMouseMatch would refuse a slot that holds one of its three mice.
    SlotAt(w, 0).isStart = true;
    w.M().SwapMouseMatch(plain, strong, 0);
    EXPECT_TRUE(w.log.Contains("赛事已开启  index:0"));
    EXPECT_THAT(SlotAt(w, 0).mouseBases, ElementsAre(strong));
}

TEST(MouseMatch, RunningSlotKeepsItsMiceButReleaseTakesOneOut) {
    RulesWorld w(MouseDocs());
    Slots(w, {kClaw}, {kClaw});
    const int32_t a = Mouse(w, 0, 0, 20, 0);
    const int32_t b = Mouse(w, 0, 0, 20, 0);
    w.M().AddMouseMatch(0, a);
    // `b` is in the roster but not in the slot: this is logged and changes nothing.
    w.M().RemoveMouseMatch(0, b);
    EXPECT_TRUE(w.log.Contains("赛事斗鼠列表不存在该斗鼠  index:0mouse:" + std::to_string(b)));
    w.M().AddMouseMatch(0, b);
    w.M().StartMouseMatch(0);
    ASSERT_TRUE(SlotAt(w, 0).isStart);
    EXPECT_EQ(SlotAt(w, 0).DoubleRate, 100);

    w.M().RemoveMouseMatch(0, a);
    EXPECT_TRUE(w.log.Contains("赛事已开启  index:0"));
    EXPECT_THAT(SlotAt(w, 0).mouseBases, ElementsAre(a, b));

    // Releasing a mouse gets past the lock that stopped RemoveMouseMatch, since a slot must not
    // keep the uid of a mouse that is gone.
    w.M().DeleteMouse(a);
    EXPECT_THAT(SlotAt(w, 0).mouseBases, ElementsAre(b));
    EXPECT_EQ(SlotAt(w, 0).DoubleRate, 100);  // the chance stays as entered
    EXPECT_TRUE(SlotAt(w, 0).isStart);

    // Removing from an idle slot.
    SlotAt(w, 0).isStart = false;
    // On an idle slot the rate is recomputed, and with no mouse left it falls to 0.
    w.M().RemoveMouseMatch(0, b);
    EXPECT_TRUE(SlotAt(w, 0).mouseBases.empty());
    EXPECT_EQ(w.P().MouseList.Find(b)->MatchId, -1);
    EXPECT_EQ(SlotAt(w, 0).DoubleRate, 0);
}

TEST(MouseMatch, StartingNeedsAFullSlotAndCountsOnce) {
    RulesWorld w(MouseDocs());
    Slots(w, {kClaw}, {kClaw});
    w.M().AddMouseMatch(0, Mouse(w, 0, 0, 10, 0));
    EventCounter events(w.M().MouseMatchEvent);
    w.M().StartMouseMatch(0);
    EXPECT_TRUE(w.log.Contains("参赛斗鼠未满"));
    EXPECT_FALSE(SlotAt(w, 0).isStart);
    EXPECT_EQ(w.P().CurrentMouseMatchValue, 0);

    w.M().AddMouseMatch(0, Mouse(w, 0, 0, 10, 0));
    w.M().StartMouseMatch(0);
    EXPECT_TRUE(SlotAt(w, 0).isStart);
    EXPECT_EQ(w.P().CurrentMouseMatchValue, 1);
    w.M().StartMouseMatch(0);
    EXPECT_EQ(w.P().CurrentMouseMatchValue, 1);
    // The second entry and the successful start. Neither the early start nor the repeated one
    // raises the event.
    EXPECT_EQ(events.Count(), 2);
}

TEST(MouseMatch, CollectingARunningSlotIsRefused) {
    RulesWorld w(MouseDocs());
    Slots(w, {kOpen}, {kOpen});
    w.M().AddMouseMatch(0, Mouse(w, 0, 0, 0, 0));
    w.M().StartMouseMatch(0);
    // The slot is started but not complete, so no reward is paid and no replacement is drawn; the
    // random script is empty here.
    w.M().CompleteMouseMatch(0);
    EXPECT_TRUE(w.log.Contains("任务未完成"));
    EXPECT_TRUE(SlotAt(w, 0).isStart);
    EXPECT_TRUE(w.presentation.RewardPops().empty());
    EXPECT_EQ(w.M().ItemNum(10001), 10000.0);
}

struct CollectCase {
    const char* name;
    int32_t rate;
    // The doubling draw. It is compared with `rate` inclusively, so a draw of 0 doubles even at a
    // rate of 0.
    int r;
    bool doubled;
};

class Collecting : public testing::TestWithParam<CollectCase> {};

TEST_P(Collecting, DoublesWhenTheDrawIsAtMostTheRate) {
    const CollectCase& c = GetParam();
    RulesWorld w(MouseDocs());
    Slots(w, {kThreeMice}, {kThreeMice});
    // The slot has no mice: collecting looks at the completion flag and the stored rate, not at
    // the entrants.
    Finish(w, 0);
    SlotAt(w, 0).DoubleRate = c.rate;
    w.random.Ints({c.r, 1});  // the doubling draw, then the replacement slot
    w.M().CompleteMouseMatch(0);

    const int m = c.doubled ? 2 : 1;
    EXPECT_EQ(w.M().ItemNum(10001), 10000.0 + 100 * m);
    EXPECT_EQ(w.M().ItemNum(10002), 100.0 + 2 * m);
    ASSERT_EQ(w.presentation.RewardPops().size(), 1u);
    const auto& pop = w.presentation.RewardPops()[0];
    ASSERT_EQ(pop.size(), 2u);
    EXPECT_EQ(pop[0].id, 10001);
    EXPECT_EQ(pop[0].num, 100.0 * m);
    EXPECT_EQ(pop[1].id, 10002);
    EXPECT_EQ(pop[1].num, 2.0 * m);
    // The competition's unlock joins the pool only on a doubled win. The replacement draw of 1
    // fits both outcomes, as the first candidate stays the same.
    if (c.doubled) {
        EXPECT_THAT(w.P().MouseMatchPool, ElementsAre(kThreeMice, 5));
        EXPECT_TRUE(w.log.Contains("解锁赛事ID5"));
    } else {
        EXPECT_THAT(w.P().MouseMatchPool, ElementsAre(kThreeMice));
    }
    EXPECT_EQ(w.random.IntsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(MouseMatch, Collecting,
                         testing::Values(CollectCase{"RateZeroDrawZero", 0, 0, true},
                                         CollectCase{"RateZeroDrawOne", 0, 1, false},
                                         CollectCase{"DrawEqualToRate", 33, 33, true},
                                         CollectCase{"DrawAboveRate", 33, 34, false},
                                         CollectCase{"Rate99AlwaysDoubles", 99, 99, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MouseMatch, DoubledWinWithAnUnlockAlreadyHeldLeavesThePool) {
    RulesWorld w(MouseDocs());
    Slots(w, {kThreeMice, kOpen, kClaw}, {kClaw});
    w.M().AddMouseMatch(0, Mouse(w, 0, 0, 20, 0));
    w.M().AddMouseMatch(0, Mouse(w, 0, 0, 20, 0));
    w.M().StartMouseMatch(0);
    Finish(w, 0);
    // Two strong mice give a rate of 100, so the draw of 99 doubles the 10 money to 20. The 1 then
    // draws the replacement.
    w.random.Ints({99, 1});
    w.M().CompleteMouseMatch(0);
    EXPECT_EQ(w.M().ItemNum(10001), 10020.0);
    EXPECT_THAT(w.P().MouseMatchPool, ElementsAre(kThreeMice, kOpen, kClaw));
    EXPECT_FALSE(w.log.Contains("解锁赛事ID"));
}

TEST(MouseMatch, CollectedSlotIsReplacedInPlace) {
    RulesWorld w(MouseDocs());
    // Eight slots with kClaw at index 3, so there are neighbours on both sides to compare after
    // the replacement.
    Slots(w, {kThreeMice, kOpen, kClaw, 4}, {1, 2, 2, kClaw, 2, 2, 2, 2});
    const int32_t a = Mouse(w, 0, 0, 10, 0);
    const int32_t b = Mouse(w, 0, 0, 10, 0);
    const int32_t elsewhere = Mouse(w, 0, 0, 0, 0);
    w.M().AddMouseMatch(3, a);
    w.M().AddMouseMatch(3, b);
    w.M().AddMouseMatch(4, elsewhere);
    w.M().StartMouseMatch(3);
    Finish(w, 3);
    EventCounter events(w.M().MouseMatchEvent);

    w.random.Ints({50, 301});  // not doubled (rate 0); the new slot is competition 4
    // With four candidates, 301 is the first value of the fourth one, competition 4.
    w.M().CompleteMouseMatch(3);
    EXPECT_TRUE(w.log.Contains("移除斗鼠赛事Index：3"));
    ASSERT_EQ(w.P().MouseMatchList.size(), 8u);
    EXPECT_EQ(SlotAt(w, 3).matchId, 4);
    EXPECT_TRUE(SlotAt(w, 3).mouseBases.empty());
    EXPECT_FALSE(SlotAt(w, 3).isComplete);
    EXPECT_EQ(w.P().MouseList.Find(a)->MatchId, -1);
    EXPECT_EQ(w.P().MouseList.Find(b)->MatchId, -1);
    // The slots around it keep their places and mice.
    EXPECT_EQ(SlotAt(w, 2).matchId, kOpen);
    EXPECT_THAT(SlotAt(w, 4).mouseBases, ElementsAre(elsewhere));
    // Mice store their slot by index. If the new slot were appended instead of put in the same
    // place, slot 4 would move to 3 and this number would point to the wrong slot.
    EXPECT_EQ(w.P().MouseList.Find(elsewhere)->MatchId, 4);
    // Removing the old slot and inserting the new one count as a single change.
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ(w.M().ItemNum(10001), 10010.0);
}

TEST(MouseMatch, RefreshReplacesEvenARunningSlot) {
    RulesWorld w(MouseDocs());
    Slots(w, {kOpen, kClaw}, {kOpen});
    const int32_t a = Mouse(w, 0, 0, 0, 0);
    w.M().AddMouseMatch(0, a);
    w.M().StartMouseMatch(0);
    w.random.Ints({101});
    // No completion is needed here, unlike collecting: the running slot is dropped, its mouse is
    // freed, and 101 draws the second candidate, kClaw.
    w.M().ResetMouseMatch(0);
    ASSERT_EQ(w.P().MouseMatchList.size(), 1u);
    EXPECT_EQ(SlotAt(w, 0).matchId, kClaw);
    EXPECT_FALSE(SlotAt(w, 0).isStart);
    EXPECT_EQ(w.P().MouseList.Find(a)->MatchId, -1);
    // The start that was used up is not given back.
    EXPECT_EQ(w.P().CurrentMouseMatchValue, 1);
}
