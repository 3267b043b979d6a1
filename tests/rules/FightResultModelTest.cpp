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

// The bounty list holds a single entry, at position 0, whose own Id is 1. The two numbers differ
// on purpose for the cases below, where a bounty is named by its position.
struct ResultWorld : mg::test::RulesWorld {
    ResultWorld() : RulesWorld(mg::test::TimedDocs()) {
        P().OfferList.emplace_back();
        P().OfferList.back().Id = 1;  // pays 5 of 10002
    }
    FightResultView Make(bool win, FightType type, int32_t id, const std::vector<SoldierPair>& lost = {}) {
        return FightResultModel::Make(*tables, P(), win, type, id, lost);
    }
};

// Reduces the rewards to id and amount, in the order shown, so that a case can list them as plain
// pairs.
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
    // For Main the id is a level id; for Offer it is a position in the bounty list. Position 0
    // pays 5 of item 10002, while 3 and -1 lie outside the one-entry list and must give the note
    // instead of a failed lookup. A win without rewards and a loss have different notes.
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
    // One kind for each rule: 12000 is shortened to 12K under the name "s" from its row, 1002 lost
    // nobody and is left out, and 1003 has no row.
    const FightResultView view = w.Make(true, FightType::Main, 1001, {{1001, 12000}, {1002, 0}, {1003, 2}});
    // Kinds without a row show their id; large counts are abbreviated.
    EXPECT_THAT(view.losses, ElementsAre("s -12K", "1003 -2"));
    EXPECT_EQ(view.lossNote, "");
    // A list holding only zero losses counts as no losses, so the note appears although the list
    // is not empty.
    EXPECT_EQ(w.Make(true, FightType::Main, 1001, {{1001, 0}}).lossNote, "无人阵亡");
}

// Three kinds, each stronger per place than the one before; 1002 and 1003 open with an order,
// and level 1002 (titled "1-2") pays the order of 1003.
cfg::fixture::FixtureDocs KindDocs() {
    using namespace mg::test;
    auto docs = TimedDocs();
    // Patches the text of a finished row. The lengths 18 and 11 are those of the searched pieces,
    // so they must change with them; if a piece is not found, replace throws std::out_of_range and
    // the test stops there.
    const auto kind = [](int id, float atk, float hp, int value, const char* order, const char* name) {
        std::string row = SoldierRow(id, atk, hp, 2, value);
        row.replace(row.find(R"("UnLockItem": null)"), 18, std::string(R"("UnLockItem": )") + order);
        row.replace(row.find(R"("text": "s")"), 11, std::string(R"("text": ")") + name + "\"");
        return row;
    };
    // Attack and health divided by the value argument are 10 and 50, 11 and 55, 30 and about 133,
    // which keeps the three kinds in rising order.
    docs.Set("soldier_tbsoldierconfig", Doc({kind(1001, 10, 50, 1, "null", "小弟"), kind(1002, 22, 110, 2, "10302", "打手"),
                                             kind(1003, 90, 400, 3, "10303", "枪手")}));
    // The two orders 10302 and 10303 need item rows of their own, since the tests put them in the
    // inventory and the hint names item10303.
    docs.Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004), ItemRow(20001),
                                       ItemRow(501), ItemRow(502), ItemRow(10302), ItemRow(10303)}));
    std::string level = LevelRow(1002, 1, {{1001, 2}}, {{10001, 100}, {10303, 1}});
    level.replace(level.find(R"("Title": "t")"), 12, R"("Title": "1-2")");
    std::vector<std::string> levels = {LevelRow(1001, 1, {{1001, 1}}), level};
    // With the two rows above, the loops fill the table up to ten levels, 1001 to 1005 and 2001 to
    // 2005. Only 1002 pays an order, so the hint has one level to name.
    for (int k = 3; k <= 5; ++k) levels.push_back(LevelRow(1000 + k, 1, {{1001, k}}));
    for (int k = 1; k <= 5; ++k) levels.push_back(LevelRow(2000 + k, 2, {{1001, k}}, {{10003, 7}}));
    docs.Set("level_tblevelconfig", Doc(levels));
    return docs;
}

TEST(FightResultModel, ALossSaysWhatWouldMakeTheTeamStronger) {
    struct Case {
        const char* what;
        std::vector<int32_t> held;  // orders in the inventory
        std::vector<SoldierPair> fought;
        const char* hint;
    };
    // The hint starts from the weakest kind that fought. With 1001 in the team and 1002 open, it
    // advises recruiting 1002, even if 1002 fights too. With 1002 alone, the stronger 1003 is
    // still closed, so the hint names the level that pays its order. With 1003 alone nothing
    // stronger is left, and the general advice remains.
    for (const Case& c : {
             Case{"a stronger kind is open", {10302}, {{1001, 30}}, "提示：已解锁更强的打手，去总部招募上阵，替换较弱的兵种"},
             Case{"the weakest kind in the team counts", {10302}, {{1002, 5}, {1001, 3}},
                  "提示：已解锁更强的打手，去总部招募上阵，替换较弱的兵种"},
             Case{"the next kind comes from a level", {10302}, {{1002, 9}}, "提示：需要更强的兵种。通关1-2可获得item10303，解锁枪手"},
             Case{"every kind is open and used", {10302, 10303}, {{1003, 4}}, "提示：升级训练、收集藏品、展示斗鼠都能让队伍更强"},
         }) {
        // A new world for each case, so that the orders of one case do not open kinds in the next.
        mg::test::RulesWorld w(KindDocs());
        for (int32_t order : c.held) w.M().AddItem(order, 1);
        const FightResultView lost = FightResultModel::Make(*w.tables, w.P(), false, FightType::Main, 1001, c.fought);
        EXPECT_EQ(lost.hint, c.hint) << c.what;
        // The same fight, won, must give no hint at all: the advice belongs to a loss.
        EXPECT_EQ(FightResultModel::Make(*w.tables, w.P(), true, FightType::Main, 1001, c.fought).hint, "") << c.what;
    }
}

}  // namespace
