// Bounties: which rows are eligible for the campaign progress, the weighted picks with
// replacement, the reference army and its scaling, and the bounty screen's daily allowances.
#include "TimedRulesDocs.h"

#include "rules/OfferRules.h"

#include <gmock/gmock.h>

using mg::SoldierPair;
using mg::test::EventCounter;
using mg::test::OfferRow;
using mg::test::RulesWorld;
using mg::test::SetAttribute;
using mg::test::TimedDocs;
using testing::ElementsAre;

namespace {
// Row 1: open until 1005 is won; row 2: after 1001, no upper bound; row 3: after 1003 until
// 2001; row 4: after 1001 until 1002.
cfg::fixture::FixtureDocs OfferDocs() {
    auto docs = TimedDocs();
    docs.Set("offer_tbofferconfig", mg::test::Doc({OfferRow(1, 0, 1005, 10, 1.5f), OfferRow(2, 1001, 0, 30, 0.7f),
                                                   OfferRow(3, 1003, 2001, 50, 1.0f), OfferRow(4, 1001, 1002, 5, 2.0f)}));
    return docs;
}

struct OfferWorld : RulesWorld {
    explicit OfferWorld(const cfg::fixture::FixtureDocs& docs = OfferDocs()) : RulesWorld(docs) {
        M().ResetProperty();  // OfferFreshValue 5, OfferCompleteValue 10
        P().CurrentChapterID = 1;
    }
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& o : manager->Player().OfferList) ids.push_back(o.Id);
        return ids;
    }
};
}  // namespace

TEST(Offers, EligibleRowsFollowTheCampaignProgress) {
    struct Case {
        std::vector<int> won;
        std::vector<int> draws;  // one per bounty: the point on the summed weights
        std::vector<int> ids;
    };
    for (const Case& c : {Case{{}, {1, 10, 5, 2, 9}, {1, 1, 1, 1, 1}},  // only row 1
                          // After 1001: rows 1 (10), 2 (30), 4 (5); total 45.
                          Case{{1001}, {10, 11, 40, 41, 45}, {1, 2, 2, 4, 4}},
                          // After 1001–1005: rows 2 (30) and 3 (50).
                          Case{{1001, 1002, 1003, 1004, 1005}, {30, 31, 80, 1, 60}, {2, 3, 3, 2, 3}}}) {
        OfferWorld w;
        for (const int id : c.won) w.P().GetLevel(id, w.M().Records(), w.log)->isCompleted = true;
        for (const int d : c.draws) w.random.Ints({d});
        EventCounter events(w.M().OfferEvent);
        EXPECT_TRUE(w.M().BuildOffers());
        EXPECT_EQ(w.Ids(), c.ids);
        EXPECT_EQ(events.Count(), 1);
        EXPECT_EQ(w.random.IntsLeft(), 0u);
    }
}

TEST(Offers, ArmyComesFromTheReferenceLevelScaled) {
    OfferWorld w;
    // No win yet: level 1005's army (1001×10, 1002×4) times 1.5.
    EXPECT_THAT(w.M().NewOfferBase(1).soldiers, ElementsAre(SoldierPair(1001, 15), SoldierPair(1002, 6)));
    // After a win the reference is the fifth level of the current chapter: 2005 (1001×20).
    w.P().CurrentLevelID = 2001;
    w.P().CurrentChapterID = 2;
    EXPECT_THAT(w.M().NewOfferBase(2).soldiers, ElementsAre(SoldierPair(1001, 14)));  // trunc(0.7 × 20)
    const mg::OfferBase offer = w.M().NewOfferBase(1);
    EXPECT_EQ(offer.Id, 1);
    EXPECT_FALSE(offer.isCompleted);
}

TEST(Offers, RefreshDiscardsEveryBounty) {
    OfferWorld w;
    w.random.Ints({1, 1, 1, 1, 1});
    w.M().BuildOffers();
    w.P().OfferList[0].isCompleted = true;
    w.P().OfferList.push_back(w.M().NewOfferBase(1));
    w.random.Ints({1, 1, 1, 1, 1});
    w.M().BuildOffers();
    EXPECT_EQ(w.P().OfferList.size(), 5u);
    for (const auto& o : w.P().OfferList) EXPECT_FALSE(o.isCompleted);
}

TEST(Offers, NoEligibleRowLeavesTheListEmptyWithoutEvent) {
    OfferWorld w(TimedDocs());
    w.random.Ints({1, 1, 1, 1, 1});
    w.M().BuildOffers();
    w.P().GetLevel(1005, w.M().Records(), w.log)->isCompleted = true;  // row 1 closes
    EventCounter events(w.M().OfferEvent);
    EXPECT_FALSE(w.M().BuildOffers());
    EXPECT_TRUE(w.P().OfferList.empty());
    EXPECT_EQ(events.Count(), 0);
    EXPECT_TRUE(w.log.Lines().back().isError);
    EXPECT_EQ(w.log.Lines().back().text, "超出权重区间");
}

TEST(Offers, ANewGameGetsFiveBounties) {
    OfferWorld w;
    w.M().BindTimedSessionSteps();
    w.random.Ints({1, 2, 3, 4, 5});
    w.M().InitPlayer();
    EXPECT_EQ(w.Ids(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_THROW(w.M().BindTimedSessionSteps(), std::logic_error);
}

TEST(OfferAllowance, FreeFightsUpToTheDailyAttribute) {
    OfferWorld w;
    SetAttribute(w.M(), cfg::Property::OfferCompleteValue, 2);
    mg::OfferRules rules(w.M());
    EXPECT_TRUE(rules.UseFreeFight());
    EXPECT_TRUE(rules.IsFightFree());
    EXPECT_TRUE(rules.UseFreeFight());
    EXPECT_FALSE(rules.IsFightFree());
    EXPECT_FALSE(rules.UseFreeFight());
    EXPECT_EQ(w.P().FreeOfferCompleteValue, 2);
}

TEST(OfferAllowance, FreeRefreshesUpToTheMaximumWithTheirTips) {
    OfferWorld w;  // three free refreshes a day
    mg::OfferRules rules(w.M());
    EXPECT_EQ(rules.RefreshText(), "免费刷新0/3");
    EventCounter events(w.M().OfferEvent);
    for (int k = 0; k < 3; ++k) {
        w.random.Ints({1, 1, 1, 1, 1});
        EXPECT_TRUE(rules.FreeRefresh());
    }
    EXPECT_EQ(rules.RefreshText(), "免费刷新3/3");
    EXPECT_FALSE(rules.IsRefreshFree());
    EXPECT_FALSE(rules.FreeRefresh());  // draws nothing: the random source would throw
    EXPECT_EQ(events.Count(), 3);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("悬赏已刷新！", "悬赏已刷新！", "悬赏已刷新！", "免费刷新已用完！"));
    EXPECT_EQ(w.P().FreeOfferRefreshValue, 3);
}
