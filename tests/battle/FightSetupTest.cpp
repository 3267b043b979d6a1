// The fight's set-up from the player state and the tables: the team in insertion order, the
// enemy from a level or a bounty, and the lookup errors that stop it.
#include <gtest/gtest.h>

#include <simdjson.h>

#include "battle/FightSetup.h"
#include "config/level/LevelConfig.h"
#include "config/soldier/SoldierConfig.h"
#include "state/PlayerData.h"

namespace mg {
namespace {

// Builds one soldier table row. Attack and hit points come in as text and go into the JSON exactly
// as written, so a caller must pass valid JSON numbers such as "2.5".
std::string SoldierRow(int id, const char* atk, const char* hp, const char* spine) {
    return std::string(R"({"Id":)") + std::to_string(id) + R"(,"BaseAtk":)" + atk + R"(,"BaseHp":)" + hp +
           R"(,"BaseCd":1.0,"BaseSoliderValue":1,"Img":"i","Spine":")" + spine +
           R"(","CostItems":[],"Name":{"key":"n","text":"t"},"Desc":{"key":"d","text":"t"},"UnLockItem":null})";
}

class FightSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string soldierDoc = "[" + SoldierRow(1001, "2.5", "10.5", "Cat1001") + "," +
                                       SoldierRow(1002, "4.0", "20.0", "Cat1002") + "," +
                                       SoldierRow(1003, "1.5", "0.7", "Cat1003") + "]";
        soldiers.Build(cfg::Json(soldierParser.parse(soldierDoc).value(), "soldier_tbsoldierconfig"));
        // Level 1005 names only soldiers that have rows above. Level 1006 exists but lists soldier
        // 4242, who has none, so its set-up gets past the level lookup and fails on the soldier.
        const std::string levelDoc =
            R"([{"Id":1005,"Name":{"key":"n","text":"t"},"PreviousId":null,"BelongChapter":1,"Title":"x",)"
            R"("SoldierList":[{"Id":1003,"Num":3},{"Id":1001,"Num":2}],"Reward":[]},)"
            R"({"Id":1006,"Name":{"key":"n","text":"t"},"PreviousId":1005,"BelongChapter":1,"Title":"x",)"
            R"("SoldierList":[{"Id":4242,"Num":1}],"Reward":[]}])";
        levels.Build(cfg::Json(levelParser.parse(levelDoc).value(), "level_tblevelconfig"));

        // These totals deliberately differ from what the groups add up to (attack 5 x 6 + 3 x 2 =
        // 36, hit points 5 x 30 + 3 x 1 = 153), so a sum cannot pass for the stored values.
        player.TeamAtk = 77;
        player.TeamHp = 555;
        // Insertion order 1002, 1001, 1003; 1001 is in reserve only.
        for (auto [id, battle, atk, hp] : {std::tuple{1002, 5, 6.0f, 30.0f}, std::tuple{1001, 0, 3.0f, 12.0f},
                                           std::tuple{1003, 3, 2.0f, 1.0f}}) {
            SoldierBase& s = player.GetSoldier(id);
            s.Num = 4;
            s.BattleNum = battle;
            s.Atk = atk;
            s.Hp = hp;
        }
        OfferBase offer;
        // The Id is 1 but the bounty sits at position 0, which lets the tests tell a lookup by
        // position from one by Id.
        offer.Id = 1;
        offer.soldiers = {SoldierPair(1002, 7)};
        player.OfferList.push_back(offer);
    }

    // A simdjson DOM document lives in its parser and is invalidated by that parser's next parse,
    // hence one parser for each table, kept as long as the fixture.
    simdjson::dom::parser soldierParser;
    simdjson::dom::parser levelParser;
    cfg::soldier::TbSoldierConfig soldiers;
    cfg::level::TbLevelConfig levels;
    PlayerData player;
};

TEST_F(FightSetupTest, LevelFightTakesTheTeamAndTheLevelsForce) {
    const FightInput in = FightSetup::Build(player, soldiers, levels, 1005, FightType::Main);
    EXPECT_EQ(in.fightType, FightType::Main);
    EXPECT_EQ(in.index, 1005);
    EXPECT_EQ(in.m_attack, 77);
    EXPECT_EQ(in.m_hp, 555);
    // Three records give two groups: 1001 has a BattleNum of 0 and is left out. The group size is
    // BattleNum (5), not Num (4).
    ASSERT_EQ(in.playerGroups.size(), 2u);
    EXPECT_EQ(in.playerGroups[0].id, 1002);
    EXPECT_EQ(in.playerGroups[0].num, 5);
    EXPECT_FLOAT_EQ(in.playerGroups[0].atk, 6.0f);  // the record's values, not the table's
    EXPECT_FLOAT_EQ(in.playerGroups[0].hp, 30.0f);
    EXPECT_EQ(in.playerGroups[0].Spine, "Cat1002");
    EXPECT_EQ(in.playerGroups[1].id, 1003);
    ASSERT_EQ(in.enemyGroups.size(), 2u);
    EXPECT_EQ(in.enemyGroups[0].id, 1003);
    // The enemy takes the table's 0.7; the player's own record for 1003 holds 1.0.
    EXPECT_FLOAT_EQ(in.enemyGroups[0].hp, 0.7f);
    // hp: trunc(0.7 x 3) + trunc(10.5 x 2) = 2 + 21; attack: trunc(1.5 x 3) + trunc(2.5 x 2) = 4 + 5.
    EXPECT_EQ(in.e_hp, 23);
    EXPECT_EQ(in.e_attack, 9);
}

TEST_F(FightSetupTest, BountyFightTakesTheBountysArmy) {
    const FightInput in = FightSetup::Build(player, soldiers, levels, 0, FightType::Offer);
    EXPECT_EQ(in.fightType, FightType::Offer);
    ASSERT_EQ(in.enemyGroups.size(), 1u);
    EXPECT_EQ(in.enemyGroups[0].num, 7);
    // Table values again: 7 x 20.0 = 140 and 7 x 4.0 = 28. The player's record for 1002 would give
    // 210 and 42.
    EXPECT_EQ(in.e_hp, 140);
    EXPECT_EQ(in.e_attack, 28);
}

TEST_F(FightSetupTest, MissingRowsAndBountiesStopTheSetUp) {
    EXPECT_THROW(FightSetup::Build(player, soldiers, levels, 9999, FightType::Main), cfg::ConfigError);
    EXPECT_THROW(FightSetup::Build(player, soldiers, levels, 1006, FightType::Main), cfg::ConfigError);
    // 1 matches the bounty's Id but is one past the end of the single-entry list.
    EXPECT_THROW(FightSetup::Build(player, soldiers, levels, 1, FightType::Offer), std::out_of_range);
    EXPECT_THROW(FightSetup::Build(player, soldiers, levels, -1, FightType::Offer), std::out_of_range);
}

}  // namespace
}  // namespace mg
