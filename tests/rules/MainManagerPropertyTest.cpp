// The attribute rebuild: starting values, souvenir perks, displayed mice, trainings after the
// capacity step, soldier values, team totals in single precision, withdrawals that make the
// team fit, and the events in their order.
#include "RulesWorld.h"

#include <gmock/gmock.h>

using cfg::Property;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// Writes the souvenir directly into the player's collection, which recalculates nothing by itself.
// The perks count from the next ResetProperty, so callers run it before they read soldiers or
// capacity.
void AddSouvenir(mg::MainManager& m, int id, std::initializer_list<std::pair<Property, float>> perks) {
    mg::CollectionBase souvenir;
    souvenir.id = id;
    for (const auto& [p, num] : perks) souvenir.propertys.Set(p, m.Records().NewProperty(p, num));
    m.Player().CollecitonList.Set(id, souvenir);
}

// A mouse takes part in the rebuild through its id in MouseDisplayList, while its attribute is
// looked up in MouseList. Both are filled here under the same uid, otherwise the id would name no
// mouse.
void DisplayMouse(mg::MainManager& m, int uid, Property show, float num) {
    mg::MouseBase mouse;
    mouse.Id = uid;
    mouse.isDisplay = true;
    mouse.ShowPropety = m.Records().NewProperty(show, num);
    m.Player().MouseList.Set(uid, mouse);
    m.Player().MouseDisplayList.push_back(uid);
}

// Keeps the map's own iteration order, so an ElementsAre on the result checks the order of the
// entries as well as which ones exist.
std::vector<Property> Keys(const mg::OrderedMap<Property, mg::Property>& map) {
    std::vector<Property> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

}  // namespace

TEST(Property, NewPlayerStartingValues) {
    RulesWorld w;
    w.M().InitPlayer();
    const mg::PlayerData& p = w.P();
    EXPECT_THAT(Keys(p.Propertys), ElementsAre(Property::Force, Property::Endurance, Property::Command,
                                               Property::Business, Property::Charm, Property::OneGoodMax,
                                               Property::GoodNumMax, Property::OfferCompleteValue,
                                               Property::OfferFreshValue, Property::MouseMatchValue));
    EXPECT_EQ(p.Propertys.Find(Property::GoodNumMax)->num, 5000.0f);
    EXPECT_EQ(p.Propertys.Find(Property::GoodNumMax)->type, cfg::PropertyBase::GoodNumMax);
    EXPECT_THAT(Keys(p.MouseProperty),
                ElementsAre(Property::Force, Property::Command, Property::Charm, Property::Business, Property::Endurance));
    for (const auto& [k, v] : p.MouseProperty) EXPECT_EQ(v.num, 0.0f);
    // Capacity follows Command, which starts at 10: 10 × 5 + 50 = 100.
    EXPECT_EQ(p.SoldierValueMax, 100);
}

TEST(Property, ForceAndEnduranceScaleTheTeamInSinglePrecision) {
    RulesWorld w;
    w.M().InitPlayer();
    w.M().AddSoldier(1001, 1, 2);  // attack 100, hp 100, value 10
    EXPECT_EQ(w.P().TeamAtk, 101);  // 1.01f × 100; in double it would truncate to 100
    EXPECT_EQ(w.P().TeamHp, 101);
    // Type 1 puts soldiers into the reserve and type 2 moves them from there into the team. A new
    // player has no soldiers of kind 1002, so the ten must be recruited before three can be moved.
    w.M().AddSoldier(1002, 10, 1);
    w.M().AddSoldier(1002, 3, 2);  // attack 30, hp 200, value 20
    EXPECT_EQ(w.P().TeamAtk, 191);  // trunc(1.01 × (100 + 90))
    // The exact product is 707, so this case depends on single precision too. 1.01f widened to
    // double gives about 706.99999 and would truncate to 706.
    EXPECT_EQ(w.P().TeamHp, 707);   // trunc(1.01 × (100 + 600))
    // One soldier at 10 plus three at 20 makes 70.
    EXPECT_EQ(w.P().SoldierValue, 70);
}

TEST(Property, DisplayedMouseAddsItsShowAttribute) {
    RulesWorld w;
    w.M().InitPlayer();
    DisplayMouse(w.M(), 1000, Property::Charm, 40);
    DisplayMouse(w.M(), 1001, Property::Command, 20);
    mg::MouseBase resting;  // owned but not displayed: adds nothing
    resting.Id = 1002;
    resting.ShowPropety = w.M().Records().NewProperty(Property::Force, 99);
    w.P().MouseList.Set(1002, resting);
    w.P().MouseDisplayList.push_back(4242);  // names no mouse: skipped with the lookup's log line
    w.M().ResetProperty();
    // The starting 10 plus the mouse's 40. The line after it shows that MouseProperty holds the
    // mouse's share alone.
    EXPECT_EQ(w.M().PropertyNum(Property::Charm), 50.0f);
    EXPECT_EQ(w.P().MouseProperty.Find(Property::Charm)->num, 40.0f);
    EXPECT_EQ(w.P().MouseProperty.Find(Property::Command)->num, 20.0f);
    // 30 × 5 + 50 = 200, so a mouse's Command is added before capacity is worked out, unlike the
    // Command of a training.
    EXPECT_EQ(w.P().SoldierValueMax, 200);  // Command 30
    // Force stays at its starting 10, so the resting mouse's 99 was left out.
    EXPECT_EQ(w.M().PropertyNum(Property::Force), 10.0f);
    EXPECT_TRUE(w.log.Contains("老鼠4242不存在 "));
}

TEST(Property, SouvenirPerksEnterBeforeCapacity) {
    RulesWorld w;
    w.M().InitPlayer();
    // Command rises from 10 to 14, which feeds the capacity checked at the end. The cooldown perk
    // is a fraction of the base value, and −0.2 takes a fifth off.
    AddSouvenir(w.M(), 1, {{Property::BaseCd_Soldier1001, -0.2f}, {Property::Command, 4.0f}});
    AddSouvenir(w.M(), 2, {{Property::ExtraSoldierValue, 0.0f}, {Property::BaseHp_Soldier1002, 15.0f}});
    w.M().ResetProperty();
    EXPECT_FLOAT_EQ(w.P().Soldiers.Find(1001)->Cd, 8.0f);  // 80 % of 10
    // Health perks are added as plain points, 200 + 15, and not as a fraction like the cooldown.
    EXPECT_EQ(w.P().Soldiers.Find(1002)->Hp, 215.0f);
    // trunc(14 × 5) + 50, and an ExtraSoldierValue entry of 0 still adds 50.
    EXPECT_EQ(w.P().SoldierValueMax, 170);
}

TEST(Property, TrainingsComeAfterCapacity) {
    RulesWorld w;
    w.M().InitPlayer();
    // Setting Level directly skips the rebuild that AddSoldierTrianLevel brings about, so both
    // trainings come into force together in the one ResetProperty below.
    w.P().GetSoldierTrain(1, w.M().Records()).Level = 2;  // BaseAtk_Soldier1001 +12
    w.P().GetSoldierTrain(2, w.M().Records()).Level = 1;  // Command +100
    w.M().ResetProperty();
    EXPECT_EQ(w.M().PropertyNum(Property::Command), 110.0f);
    // If the training's Command were counted, capacity would be 110 × 5 + 50 = 600.
    EXPECT_EQ(w.P().SoldierValueMax, 100);  // the training's command does not move it in this rebuild
    EXPECT_EQ(w.P().Soldiers.Find(1001)->BaseAtk, 112.0f);
    EXPECT_EQ(w.P().Soldiers.Find(1001)->Atk, 112.0f);
    // The training belongs to kind 1001, so kind 1002 keeps its base attack of 30.
    EXPECT_EQ(w.P().Soldiers.Find(1002)->Atk, 30.0f);
}

TEST(Property, SoldierNumberPerkRaisesUnitValue) {
    RulesWorld w;
    w.M().InitPlayer();
    AddSouvenir(w.M(), 1, {{Property::BaseSoliderNum_Soldier1001, 5.9f}});
    w.M().ResetProperty();
    // 10 + 5.9 = 15.9, and the fraction is dropped instead of rounded up to 16.
    EXPECT_EQ(w.P().Soldiers.Find(1001)->SoliderValue, 15);  // trunc
}

// Kinds are relieved in table order, each giving back just enough to fit, or all it has. With 8
// and 3 the team is worth 140, so four of 1001 leave and 1002 is untouched. With 1 and 6 it is
// worth 130: the single 1001 leaves, 120 remains, and one 1002 follows.
TEST(Property, OverfullTeamGivesBackSoldiersKindByKind) {
    struct Case { int team1001; int team1002; int left1001; int left1002; };
    // Unit values 10 and 20 against a capacity of 100.
    for (const Case c : {Case{8, 3, 4, 3}, Case{1, 6, 0, 5}, Case{5, 2, 5, 2}, Case{0, 7, 0, 5}}) {
        RulesWorld w;
        w.M().InitPlayer();
        w.M().AddSoldier(1002, 10, 1);
        w.M().AddSoldier(1001, c.team1001, 2);
        // Moving soldiers in does not enforce the capacity, so the team may be overfull here. The
        // rebuild on the next line brings it back down.
        w.M().AddSoldier(1002, c.team1002, 2);
        w.M().ResetProperty();
        EXPECT_EQ(w.P().Soldiers.Find(1001)->BattleNum, c.left1001) << c.team1001 << "/" << c.team1002;
        EXPECT_EQ(w.P().Soldiers.Find(1002)->BattleNum, c.left1002) << c.team1001 << "/" << c.team1002;
        EXPECT_EQ(w.P().Soldiers.Find(1001)->Num + c.left1001, 10);  // withdrawn into reserve, not lost
        EXPECT_LE(w.P().SoldierValue, w.P().SoldierValueMax);
    }
}

TEST(Property, WithdrawalUsesThePreviousUnitValues) {
    RulesWorld w;
    w.M().InitPlayer();
    w.M().AddSoldier(1001, 8, 2);  // 80 of 100
    AddSouvenir(w.M(), 1, {{Property::BaseSoliderNum_Soldier1001, 10.0f}});
    // Before this rebuild the team is worth 8 × 10 = 80, which fits into 100, so nobody is
    // withdrawn. Afterwards the same eight soldiers are worth 8 × 20 = 160.
    w.M().ResetProperty();
    // The check ran with the old unit value 10; the new value 20 shows only afterwards.
    EXPECT_EQ(w.P().Soldiers.Find(1001)->BattleNum, 8);
    EXPECT_EQ(w.P().SoldierValue, 160);
    w.M().ResetProperty();
    // The second rebuild sees 160 against 100. Three soldiers at 20 cover the excess of 60, which
    // leaves five worth 100.
    EXPECT_EQ(w.P().Soldiers.Find(1001)->BattleNum, 5);
    EXPECT_EQ(w.P().SoldierValue, 100);
}

TEST(Property, RebuildRaisesTeamThenPropertysEvent) {
    RulesWorld w;
    w.M().InitPlayer();
    w.M().AddSoldier(1001, 8, 2);
    w.M().AddSoldier(1002, 10, 1);
    w.M().AddSoldier(1002, 3, 2);  // 140 of 100: one withdrawal inside the rebuild
    // Subscribed after the set-up moves, which raise the team event themselves. The list is
    // declared before the subscriptions that capture it by reference, so it outlives them.
    std::vector<std::string> order;
    auto team = w.M().TeamPropertyEvent.Subscribe([&] { order.push_back("team"); });
    auto props = w.M().PropertysEvent.Subscribe([&] { order.push_back("propertys"); });
    w.M().ResetProperty();
    // The first "team" comes from the withdrawal of four soldiers of kind 1001, the second from
    // the new totals. PropertysEvent comes last, so its listeners find the rebuild finished.
    EXPECT_THAT(order, ElementsAre("team", "team", "propertys"));
}

TEST(Property, SetPropertyAddsToAnExistingEntry) {
    RulesWorld w;
    w.M().SetProperty(w.M().Records().NewProperty(Property::Charm, 3));
    w.M().SetProperty(w.M().Records().NewProperty(Property::Charm, 4.5f));
    EXPECT_EQ(w.M().PropertyNum(Property::Charm), 7.5f);
    // InitPlayer did not run here, so Force has no starting 10 and reads as 0.
    EXPECT_EQ(w.M().PropertyNum(Property::Force), 0.0f);
    w.M().SetMouseProperty(w.M().Records().NewProperty(Property::Force, 2));
    w.M().SetMouseProperty(w.M().Records().NewProperty(Property::Force, 2));
    EXPECT_EQ(w.P().MouseProperty.Find(Property::Force)->num, 4.0f);
}
