// The mouse roster: a new game's starter mouse and uids, the random roll and its bounds,
// levelling with its costs and caps, the display slots and their attributes, and release.
#include "MouseTestDocs.h"

#include "rules/MathTools.h"

#include <gmock/gmock.h>

using mg::test::EventCounter;
using mg::test::MouseDocs;
using mg::test::MouseWith;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

using MP = cfg::mouse::MouseProperty;

// Find is dereferenced without a check, so the mouse must carry this property.
int ValueOf(const mg::MouseBase& mouse, MP type) { return mouse.Propertys.Find(type)->Value; }

float Attribute(RulesWorld& w, cfg::Property id) { return w.M().PropertyNum(id); }

// Adds `count` hand-made mice; their uids are 1000, 1001, ...
void AddMice(RulesWorld& w, int count) {
    for (int k = 0; k < count; ++k) w.M().AddMouse(MouseWith(1, 1, 1, 1));
}

}  // namespace

TEST(MouseRoster, NewGameHasOnlyTheStarterMouse) {
    RulesWorld w(MouseDocs());
    // Bound first, because InitPlayer is expected to create the starter mouse and fill the
    // competition slots.
    w.M().BindMouseSessionSteps();
    // The draws touch both ends of the four candidates' ranges: 1 and 100 for competition 1, 101
    // and 200 for 2, 201 and 300 for 3, 301 and 400 for 4.
    w.random.Ints({1, 101, 201, 301, 400, 300, 200, 100});  // the eight competition draws
    w.M().InitPlayer();

    const mg::PlayerData& p = w.P();
    ASSERT_EQ(p.MouseList.size(), 1u);
    EXPECT_EQ(p.MouseList.Entries()[0].first, 1000);
    EXPECT_EQ(p.mouseUid, 1001);
    const mg::MouseBase& starter = *p.MouseList.Find(1000);
    EXPECT_EQ(starter.Id, 1000);
    EXPECT_EQ(starter.Star, 3);
    EXPECT_EQ(starter.Name, "小鼠球");
    EXPECT_FALSE(starter.isMan);
    EXPECT_EQ(starter.Level, 1);
    EXPECT_EQ(starter.MatchId, -1);
    EXPECT_FALSE(starter.isDisplay);
    EXPECT_EQ(starter.imgStr, "mouse_01");
    EXPECT_EQ(starter.baseShowP, 30);
    EXPECT_EQ(starter.ShowPropety, mg::Property(cfg::Property::Force, cfg::PropertyBase::Force, 30.0f));
    ASSERT_EQ(starter.Propertys.size(), 4u);
    for (const auto& [type, property] : starter.Propertys) {
        // At level 1 the current value equals the base of 30; the growth of 5 has not been applied
        // yet.
        EXPECT_EQ(property, mg::MouseProperty(type, 30, 5, 30));
    }
    // Not on display: the team attributes do not count it.
    EXPECT_TRUE(p.MouseDisplayList.empty());
    // The base value of 10 alone. With the starter's Force of 30 it would be 40.
    EXPECT_EQ(Attribute(w, cfg::Property::Force), 10.0f);

    std::vector<int32_t> ids;
    for (const mg::MouseMatchBase& slot : p.MouseMatchList) ids.push_back(slot.matchId);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 4, 3, 2, 1));
    EXPECT_EQ(w.random.IntsLeft(), 0u);
}

TEST(MouseRoster, UidsAreNeverReused) {
    RulesWorld w(MouseDocs());
    EventCounter trainEvents(w.M().MouseTrainEvent);
    AddMice(w, 2);
    w.M().DeleteMouse(1001);
    // Takes 1002 although 1001 is free again: the counter only moves forward, so an old uid kept
    // somewhere cannot come to mean another mouse.
    w.M().AddMouse(MouseWith(1, 1, 1, 1));
    std::vector<int32_t> uids;
    for (const auto& [uid, mouse] : w.P().MouseList) {
        uids.push_back(uid);
        EXPECT_EQ(mouse.Id, uid);
    }
    EXPECT_THAT(uids, ElementsAre(1000, 1002));
    EXPECT_EQ(w.P().mouseUid, 1003);
    // One event for each of the three additions; the release raises none.
    EXPECT_EQ(trainEvents.Count(), 3);

    w.M().DeleteMouse(1001);
    EXPECT_TRUE(w.log.Contains("老鼠1001不存在 "));
}

TEST(MouseRoster, RandomMouseRollsEveryValueInItsGradesBounds) {
    RulesWorld w(MouseDocs());
    // Sex, name, show attribute, its base (up to the fighting bound 20, not the show bound 9),
    // then base and growth of Conflict, Occlusal, Claw, Physique, then the skin.
    w.random.Ints({1, 0, 5, 20, 10, 2, 20, 4, 15, 3, 11, 2, 9});
    // The thirteen draws are used in a fixed order: 1 is male, 0 the first name, 5 Charm, 20 its
    // base, then the pairs 10/2, 20/4, 15/3 and 11/2, and 9 the skin. Adding or moving a roll in
    // NewMouseBase shifts every later value.
    const mg::MouseBase mouse = w.M().NewMouseBase(2);
    EXPECT_EQ(w.random.IntsLeft(), 0u);

    EXPECT_EQ(mouse.Star, 2);
    EXPECT_EQ(mouse.Level, 1);
    EXPECT_EQ(mouse.MatchId, -1);
    EXPECT_FALSE(mouse.isDisplay);
    EXPECT_FALSE(mouse.isFullLevel);
    EXPECT_TRUE(mouse.isMan);
    EXPECT_EQ(mouse.Name, std::string(mg::MathTools::MaleNames()[0]) + "鼠");
    EXPECT_EQ(mouse.baseShowP, 20);
    EXPECT_EQ(mouse.ShowPropety, mg::Property(cfg::Property::Charm, cfg::PropertyBase::Charm, 20.0f));
    EXPECT_EQ(*mouse.Propertys.Find(MP::Conflict), mg::MouseProperty(MP::Conflict, 10, 2, 10));
    EXPECT_EQ(*mouse.Propertys.Find(MP::Occlusal), mg::MouseProperty(MP::Occlusal, 20, 4, 20));
    EXPECT_EQ(*mouse.Propertys.Find(MP::Claw), mg::MouseProperty(MP::Claw, 15, 3, 15));
    EXPECT_EQ(*mouse.Propertys.Find(MP::Physique), mg::MouseProperty(MP::Physique, 11, 2, 11));
    // The skin number is padded to two digits.
    EXPECT_EQ(mouse.imgStr, "mouse_09");
}

TEST(MouseRoster, FemaleNameAndMissingGrade) {
    RulesWorld w(MouseDocs());
    const auto female = mg::MathTools::FemaleNames();
    // Sex 0 is female, and the name draw is the last valid index of that pool. The rest only fills
    // the remaining eleven rolls.
    w.random.Ints({0, static_cast<int>(female.size()) - 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const mg::MouseBase mouse = w.M().NewMouseBase(1);
    EXPECT_FALSE(mouse.isMan);
    EXPECT_EQ(mouse.Name, std::string(female.back()) + "鼠");
    // The constants cover three grades only: a fourth is a data fault.
    EXPECT_THROW(w.M().NewMouseBase(4), std::out_of_range);
    // Grades count from 1, so 0 is out of range as well.
    EXPECT_THROW(w.M().NewMouseBase(0), std::out_of_range);
}

TEST(MouseRoster, LevellingPaysAndGrowsUpToTheCap) {
    RulesWorld w(MouseDocs());
    mg::MouseBase two = MouseWith(10, 20, 15, 11);
    two.Star = 2;
    // Differs from the growth of 1 that Conflict shows, so that mixed-up growth values would be
    // noticed.
    two.Propertys.Find(MP::Occlusal)->GrowValue = 4;
    w.M().AddMouse(two);  // uid 1000, baseShowP 4
    EventCounter mouseEvents(w.M().MouseEvent);

    ASSERT_TRUE(w.M().AddMouseLevel(1000));
    // Refers to the mouse in the roster, not to a copy, so the checks after the next level see its
    // new values.
    const mg::MouseBase& m = *w.P().MouseList.Find(1000);
    EXPECT_EQ(m.Level, 2);
    EXPECT_EQ(m.ShowPropety.num, 5.0f);  // trunc(4 + 1.5 × 1)
    EXPECT_EQ(ValueOf(m, MP::Conflict), 11);
    // The base of 20 plus one growth of 4; the next level adds the same again, giving 28.
    EXPECT_EQ(ValueOf(m, MP::Occlusal), 24);
    EXPECT_FALSE(m.isFullLevel);
    // The first level costs 100 of item 10001. The second is paid with 5 of item 10002, which
    // drops from 100 to 95.
    EXPECT_EQ(w.M().ItemNum(10001), 9900.0);

    ASSERT_TRUE(w.M().AddMouseLevel(1000));
    EXPECT_EQ(m.Level, 3);
    EXPECT_EQ(m.ShowPropety.num, 7.0f);  // trunc(4 + 1.5 × 2)
    EXPECT_EQ(ValueOf(m, MP::Occlusal), 28);
    EXPECT_TRUE(m.isFullLevel);
    EXPECT_EQ(w.M().ItemNum(10002), 95.0);
    EXPECT_EQ(mouseEvents.Count(), 2);

    // At the cap the refusal comes before the cost: even with nothing to pay there is no tip.
    w.P().Package.Find(10001)->num = 0;
    w.P().Package.Find(10002)->num = 0;
    EXPECT_FALSE(w.M().AddMouseLevel(1000));
    EXPECT_TRUE(w.log.Contains("该老鼠到达等级上限"));
    EXPECT_TRUE(w.presentation.Tips().empty());
    EXPECT_EQ(m.Level, 3);
    EXPECT_EQ(mouseEvents.Count(), 2);
}

TEST(MouseRoster, LevellingWithoutTheCostTipsTheItemName) {
    RulesWorld w(MouseDocs());
    w.M().AddMouse(MouseWith(1, 1, 1, 1));
    // One short of the 100 that the first level costs.
    w.P().Package.Find(10001)->num = 99;
    EXPECT_FALSE(w.M().AddMouseLevel(1000));
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("item10001不足"));
    EXPECT_EQ(w.P().MouseList.Find(1000)->Level, 1);
    EXPECT_EQ(w.M().ItemNum(10001), 99.0);
}

TEST(MouseRoster, LevellingADisplayedMouseRebuildsTheAttributes) {
    RulesWorld w(MouseDocs());
    w.M().AddMouse(MouseWith(1, 1, 1, 1));  // Charm 4, one star: +1 per level
    w.M().AddMouseDisplay(1000);
    // The base of 10 plus the Charm of 4 that the displayed mouse gives.
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 14.0f);
    ASSERT_TRUE(w.M().AddMouseLevel(1000));
    // The mouse was not placed again: levelling itself must refresh the totals, or they would stay
    // at 14.
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 15.0f);
}

TEST(MouseRoster, DisplaySlotsAreLimitedByItem10004) {
    RulesWorld w(MouseDocs());
    AddMice(w, 4);
    EventCounter displayEvents(w.M().MouseDisplayEvent);
    for (int uid = 1000; uid < 1003; ++uid) w.M().AddMouseDisplay(uid);
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1000, 1001, 1002));
    // The base of 10 plus three mice with 4 each. The share of the mice, 12, is also kept on its
    // own in MouseProperty.
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 22.0f);
    EXPECT_EQ(w.P().MouseProperty.Find(cfg::Property::Charm)->num, 12.0f);

    w.M().AddMouseDisplay(1003);
    EXPECT_TRUE(w.log.Contains("展示列表已满"));
    EXPECT_FALSE(w.P().MouseList.Find(1003)->isDisplay);
    EXPECT_EQ(displayEvents.Count(), 3);

    // A fourth slot: the same mouse twice is refused, a new one enters.
    w.P().Package.Find(10004)->num = 4;
    // Three of four slots are taken, so the limit cannot be what refuses this mouse.
    w.M().AddMouseDisplay(1001);
    EXPECT_TRUE(w.log.Contains("展示列表已有该斗鼠"));
    w.M().AddMouseDisplay(1003);
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1000, 1001, 1002, 1003));
    EXPECT_EQ(displayEvents.Count(), 4);
}

TEST(MouseRoster, RemovingAndSwappingDisplayedMice) {
    RulesWorld w(MouseDocs());
    AddMice(w, 3);
    w.M().AddMouseDisplay(1000);
    w.M().AddMouseDisplay(1001);
    EventCounter displayEvents(w.M().MouseDisplayEvent);

    // Takes a position in the display list, not a uid; position 0 is mouse 1000.
    w.M().RemoveMouseDisplay(0);
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1001));
    EXPECT_FALSE(w.P().MouseList.Find(1000)->isDisplay);
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 14.0f);
    w.M().RemoveMouseDisplay(5);
    EXPECT_TRUE(w.log.Contains("展示列表不存在该斗鼠"));

    // The incoming mouse comes first, then the outgoing one, both as uids.
    w.M().SwapMouseDisplay(1002, 1001);
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1002));
    EXPECT_FALSE(w.P().MouseList.Find(1001)->isDisplay);
    EXPECT_TRUE(w.P().MouseList.Find(1002)->isDisplay);
    // One for the removal and one for the whole swap. The removal at position 5 raised none.
    EXPECT_EQ(displayEvents.Count(), 2);

    // The failed removal above logged the same message, which would satisfy the next check without
    // the swap logging anything.
    w.log.ClearCapture();
    w.M().SwapMouseDisplay(1000, 1001);  // 1001 is no longer displayed
    EXPECT_TRUE(w.log.Contains("展示列表不存在该斗鼠"));
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1002));
}

TEST(MouseRoster, SwappingInAMouseAlreadyShownStillTakesTheOtherOff) {
    RulesWorld w(MouseDocs());
    AddMice(w, 2);
    w.M().AddMouseDisplay(1000);
    w.M().AddMouseDisplay(1001);
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 18.0f);

    // The outgoing mouse leaves before the incoming one is checked, so the refusal leaves the
    // display one mouse shorter instead of unchanged.
    w.M().SwapMouseDisplay(1001, 1000);
    EXPECT_TRUE(w.log.Contains("展示列表已有该斗鼠"));
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1001));
    EXPECT_FALSE(w.P().MouseList.Find(1000)->isDisplay);
    // The attributes follow the display that is left.
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 14.0f);
}

TEST(MouseRoster, ReleasingADisplayedMouse) {
    RulesWorld w(MouseDocs());
    AddMice(w, 2);
    w.M().AddMouseDisplay(1000);
    w.M().AddMouseDisplay(1001);
    EventCounter mouseEvents(w.M().MouseEvent);
    // The release must also clear the display list and rebuild the attributes; otherwise the list
    // would name a missing mouse and Charm would stay at 18.
    w.M().DeleteMouse(1000);
    EXPECT_TRUE(w.log.Contains("移除展示斗鼠1000"));
    EXPECT_THAT(w.P().MouseDisplayList, ElementsAre(1001));
    EXPECT_FALSE(w.P().MouseList.Contains(1000));
    EXPECT_EQ(Attribute(w, cfg::Property::Charm), 14.0f);
    EXPECT_EQ(mouseEvents.Count(), 1);
}
