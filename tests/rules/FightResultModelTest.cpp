// What the fight-result pop-up says: the rewards of a won level or bounty and none for a loss or a
// bounty that has left the list, and the losses kind by kind.
#include "TimedRulesDocs.h"

#include "rules/FightResultModel.h"

#include <gmock/gmock.h>

using mg::FightResultModel;
using mg::FightResultView;
using mg::FightType;
using mg::SoldierPair;
using testing::ElementsAre;

namespace {

struct ResultWorld : mg::test::RulesWorld {
    ResultWorld() : RulesWorld(mg::test::TimedDocs()) {
        P().OfferList.emplace_back();
        P().OfferList.back().Id = 1;  // pays 5 of 10002
    }
    FightResultView Make(bool win, FightType type, int32_t id, const std::vector<SoldierPair>& lost = {}) {
        return FightResultModel::Make(*tables, P(), win, type, id, lost);
    }
};

std::vector<std::pair<int32_t, double>> Items(const FightResultView& view) {
    std::vector<std::pair<int32_t, double>> items;
    for (const auto& item : view.rewards) items.emplace_back(item.id, item.num);
    return items;
}

TEST(FightResultModel, RewardsFollowTheOutcomeAndTheKindOfFight) {
    ResultWorld w;
    struct Case {
        bool win;
        FightType type;
        int32_t id;
        std::vector<std::pair<int32_t, double>> items;
        const char* note;
    };
    for (const Case& c : {Case{true, FightType::Main, 1002, {{10001, 100}}, ""},
                          Case{true, FightType::Main, 2001, {{10003, 7}}, ""},
                          Case{false, FightType::Main, 1002, {}, "战斗失败，没有奖励"},
                          Case{true, FightType::Offer, 0, {{10002, 5}}, ""},
                          Case{false, FightType::Offer, 0, {}, "战斗失败，没有奖励"},
                          // The list was rebuilt during the fight: the rules paid nothing.
                          Case{true, FightType::Offer, 3, {}, "本次没有奖励"},
                          Case{true, FightType::Offer, -1, {}, "本次没有奖励"}}) {
        const FightResultView view = w.Make(c.win, c.type, c.id);
        EXPECT_EQ(view.title, c.win ? "胜利" : "失败");
        EXPECT_EQ(Items(view), c.items) << c.id;
        EXPECT_EQ(view.rewardNote, c.note) << c.id;
    }
}

TEST(FightResultModel, LossesAreListedPerKindWithoutTheKindsThatLostNobody) {
    ResultWorld w;
    const FightResultView view = w.Make(true, FightType::Main, 1001, {{1001, 12000}, {1002, 0}, {1003, 2}});
    // Kinds without a row show their id; large counts are abbreviated.
    EXPECT_THAT(view.losses, ElementsAre("s -12K", "1003 -2"));
    EXPECT_EQ(view.lossNote, "");
    EXPECT_EQ(w.Make(true, FightType::Main, 1001, {{1001, 0}}).lossNote, "无人阵亡");
}

}  // namespace
