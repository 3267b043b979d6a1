// Inventory: random boxes opened with scripted picks, industry unlock items, other automatic
// items, negative grants, spending, and exactly one ItemEvent per call.
#include "RulesWorld.h"

#include <gmock/gmock.h>

using mg::test::Doc;
using mg::test::EventCounter;
using mg::test::ItemRow;
using mg::test::RulesWorld;

namespace {

// The tests pass items to AddItem and check what becomes of them: opened, used to unlock an
// industry, dropped, or stored in the Package. A box's arguments are the draws per unit followed
// by triples of item, amount and weight, and each draw takes one number from the scripted Ints.
// AddItem returns the lines it granted, which may name other items than the one passed in. A call
// that goes through raises one ItemEvent; one that throws or is refused raises none and leaves the
// holdings alone.
constexpr int kBox = 601;          // 3 draws per box from {501×10 weight 70, 502×1 weight 30}
constexpr int kShortBox = 602;     // one full triple and a trailing partial one
constexpr int kEmptyBox = 603;     // triples without weight
constexpr int kUnlock = 604;       // unlocks industry 1
constexpr int kAutoNothing = 605;  // used on receipt, nothing to open

cfg::fixture::FixtureDocs ItemDocs() {
    auto docs = mg::test::BaseDocs();
    // The second argument of ItemRow says when the item is used (2 on receipt, 1 by hand) and the
    // third what that does: 1 opens random contents, 2 unlocks an industry, 0 nothing. With the id
    // alone the item is a plain one.
    docs.Set("item_tbitemconfig",
             Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004), ItemRow(20001), ItemRow(501),
                  ItemRow(502), ItemRow(kBox, 2, 1, {3, 501, 10, 70, 502, 1, 30}),
                  ItemRow(kShortBox, 2, 1, {1, 501, 10, 70, 502}), ItemRow(kEmptyBox, 2, 1, {1, 501, 10, 0}),
                  ItemRow(kUnlock, 2, 2, {1}), ItemRow(kAutoNothing, 2, 0, {}),
                  // A box that could be used from the warehouse is stored, not opened.
                  ItemRow(606, 1, 1, {1, 501, 1, 1}),
                  // Its second candidate names an item the table lacks.
                  ItemRow(607, 2, 1, {2, 501, 1, 1, 99999, 1, 1})}));
    return docs;
}

// Cuts the granted items down to id and amount, in the order granted, so that a test can compare
// the whole list at once.
std::vector<std::pair<int, double>> Lines(const std::vector<mg::ItemBase>& items) {
    std::vector<std::pair<int, double>> out;
    for (const auto& i : items) out.emplace_back(i.id, i.num);
    return out;
}

}  // namespace

TEST(Items, RandomBoxDrawsPerUnitAndIsNotStored) {
    RulesWorld w(ItemDocs());
    // The weights add up to 100, so draws of 1 to 70 give 501 and 71 to 100 give 502. The numbers
    // 70 and 71 sit on either side of that border. Two boxes at 3 draws each use up all six.
    w.random.Ints({1, 70, 71, 100, 30, 99});  // 501, 501, 502, 502, 501, 502
    EventCounter items(w.M().ItemEvent);
    const auto granted = w.M().AddItem(kBox, 2);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    EXPECT_THAT(Lines(granted), testing::ElementsAre(std::pair(501, 10.0), std::pair(501, 10.0), std::pair(502, 1.0),
                                                     std::pair(502, 1.0), std::pair(501, 10.0), std::pair(502, 1.0)));
    EXPECT_EQ(granted[0].Icon, "icon_501");
    EXPECT_EQ(w.M().ItemNum(501), 30.0);
    EXPECT_EQ(w.M().ItemNum(502), 3.0);
    EXPECT_EQ(w.P().Package.Find(kBox), nullptr);
    EXPECT_EQ(w.log.Count("ItemID:501"), 3u);
    EXPECT_TRUE(w.log.Contains("道具数量10"));
    // The log gives the new total and then the amount added, so the second ten of 501 reads 20 and
    // 10.
    EXPECT_TRUE(w.log.Contains("道具数量20Add10"));
    EXPECT_TRUE(w.log.Contains("道具数量3Add1"));
}

TEST(Items, RandomBoxDrawCountRoundsUp) {
    RulesWorld w(ItemDocs());
    w.random.Ints({1, 1, 1, 1, 1});
    // One and a half boxes at 3 draws make 4.5, which becomes 5, and all five scripted numbers are
    // used.
    EXPECT_EQ(w.M().AddItem(kBox, 1.5).size(), 5u);  // 4.5 draws
    EXPECT_EQ(w.random.IntsLeft(), 0u);
    EXPECT_EQ(w.M().ItemNum(501), 50.0);
}

TEST(Items, RandomBoxIgnoresATrailingPartialTriple) {
    RulesWorld w(ItemDocs());
    // The trailing 502 has no amount or weight, so it is no candidate and adds nothing to the
    // total of 70. The highest possible draw still lands on 501.
    w.random.Ints({70});  // the only candidate's weight is the total
    EXPECT_THAT(Lines(w.M().AddItem(kShortBox, 1)), testing::ElementsAre(std::pair(501, 10.0)));
}

TEST(Items, RandomBoxWithoutWeightIsADataFault) {
    RulesWorld w(ItemDocs());
    EventCounter items(w.M().ItemEvent);
    // With a total weight of 0 there is nothing to draw from, so the call throws before anything
    // is stored or an event raised.
    EXPECT_THROW(w.M().AddItem(kEmptyBox, 1), std::runtime_error);
    EXPECT_EQ(w.M().ItemNum(501), 0.0);
    EXPECT_EQ(items.Count(), 0);
}

TEST(Items, RandomBoxNamingAnUnknownItemGrantsNothing) {
    RulesWorld w(ItemDocs());
    // The first draw picks the valid 501 and the second the unknown 99999.
    w.random.Ints({1, 2});
    EventCounter items(w.M().ItemEvent);
    EXPECT_THROW(w.M().AddItem(607, 1), cfg::ConfigError);
    // The valid first draw is not kept: every draw has to resolve before any of them is stored,
    // otherwise half a box would remain after the error.
    EXPECT_EQ(w.P().Package.Find(501), nullptr);
    EXPECT_EQ(items.Count(), 0);
}

TEST(Items, UnlockItemUnlocksTheIndustryAndIsStored) {
    RulesWorld w(ItemDocs());
    EventCounter items(w.M().ItemEvent);
    // Unlike a box, the unlock item is itself the line granted, so it is both used and kept.
    EXPECT_THAT(Lines(w.M().AddItem(kUnlock, 1)), testing::ElementsAre(std::pair(kUnlock, 1.0)));
    EXPECT_TRUE(w.log.Contains("解锁产业ID：1"));
    const mg::IndustryBase* industry = w.P().IndustryList.Find(1);
    ASSERT_NE(industry, nullptr);
    EXPECT_TRUE(industry->isUnlock);
    EXPECT_EQ(industry->Income.id, 10001);
    EXPECT_EQ(industry->Income.num, 10.0);
    EXPECT_EQ(w.M().ItemNum(kUnlock), 1.0);

    // A second unlock item for the same industry keeps its progress and is stored again.
    w.P().IndustryList.Find(1)->level = 1;
    // Level and time are set to values a new record would not have, so a second unlock that
    // rebuilt the industry would show.
    w.P().IndustryList.Find(1)->time = 2.5f;
    w.M().AddItem(kUnlock, 1);
    EXPECT_TRUE(w.P().IndustryList.Find(1)->isUnlock);
    EXPECT_EQ(w.P().IndustryList.Find(1)->level, 1);
    EXPECT_EQ(w.P().IndustryList.Find(1)->time, 2.5f);
    EXPECT_EQ(w.M().ItemNum(kUnlock), 2.0);
    EXPECT_EQ(w.P().IndustryList.size(), 1u);
    EXPECT_EQ(items.Count(), 2);
}

TEST(Items, AutoItemWithNothingToOpenIsDropped) {
    RulesWorld w(ItemDocs());
    EventCounter items(w.M().ItemEvent);
    // The item counts as used up: nothing is granted or stored, yet the call still raises its one
    // event.
    EXPECT_TRUE(w.M().AddItem(kAutoNothing, 3).empty());
    EXPECT_EQ(w.P().Package.Find(kAutoNothing), nullptr);
    EXPECT_EQ(items.Count(), 1);
}

TEST(Items, PlainItemsAreStoredWithTheirTableValues) {
    RulesWorld w(ItemDocs());
    // All cases share one world, so the held amounts run on: 10000 + 500 = 10500, then - 700 =
    // 9800, and 4 + 0.5 = 4.5. A negative grant has no floor: 502 starts at nothing and ends at
    // -2.
    struct Case { int id; double num; double held; };
    for (const Case c : {Case{10001, 500, 10500}, Case{10001, -700, 9800}, Case{20001, 4, 4}, Case{20001, 0.5, 4.5},
                         Case{502, -2, -2}, Case{606, 1, 1}}) {
        EventCounter items(w.M().ItemEvent);
        const mg::ItemBase record(c.id, c.num, w.tables->TbItemConfig().Get(c.id));
        // Item 20001 goes through the overload that takes a record and the others through id and
        // amount; both must behave alike.
        const auto granted = c.id == 20001 ? w.M().AddItem(record) : w.M().AddItem(c.id, c.num);
        EXPECT_EQ(items.Count(), 1) << c.id;
        ASSERT_EQ(granted.size(), 1u);
        EXPECT_EQ(granted[0].num, c.num);
        EXPECT_EQ(w.M().ItemNum(c.id), c.held) << c.id << " " << c.num;
    }
    const mg::ItemBase& stored = *w.P().Package.Find(20001);
    EXPECT_EQ(stored.Icon, "icon_20001");
    EXPECT_EQ(stored.type, cfg::ItemType::Currenty);
    EXPECT_EQ(stored.tab, cfg::ItemTab::Develop);
    EXPECT_EQ(stored.Quality, cfg::Quality::Purple);
}

TEST(Items, UnknownItemIsALookupError) {
    RulesWorld w(ItemDocs());
    EXPECT_THROW(w.M().AddItem(99999, 1), cfg::ConfigError);
}

TEST(Items, RemoveSpendsOnlyWhatIsHeld) {
    // Spending the exact balance is allowed and half a unit more is not. A negative amount is
    // refused, since removing it would add money. Zero depends on the entry: 10002 is held, so it
    // succeeds and raises an event, while 20001 has no entry and is refused.
    struct Case { int id; double num; bool ok; double left; };
    for (const Case c : {Case{10001, 10000, true, 0}, Case{10001, 2500.5, true, 7499.5}, Case{10001, 10000.5, false, 10000},
                         Case{10001, -5, false, 10000}, Case{20001, 0, false, 0}, Case{10002, 0, true, 100}}) {
        RulesWorld w(ItemDocs());
        EventCounter items(w.M().ItemEvent);
        EXPECT_EQ(w.M().RemoveItem(c.id, c.num), c.ok) << c.id << " " << c.num;
        EXPECT_EQ(w.M().ItemNum(c.id), c.left);
        EXPECT_EQ(items.Count(), c.ok ? 1 : 0);
        // The shortage message must be logged exactly when the spend was refused, so a successful
        // one that logs it fails here too.
        EXPECT_EQ(w.log.Contains("物品不足或没有该物品"), !c.ok);
        EXPECT_EQ(w.P().Package.Find(20001), nullptr);  // a refused spend creates no entry
    }
}

TEST(Items, RemoveRecordFormSpendsTheSame) {
    RulesWorld w(ItemDocs());
    mg::ItemBase cost;
    cost.id = 10002;
    cost.num = 60;
    EXPECT_TRUE(w.M().RemoveItem(cost));
    // The first spend leaves 100 - 60 = 40, too little for the same cost again. The 40 stay
    // untouched instead of being taken in part.
    EXPECT_FALSE(w.M().RemoveItem(cost));
    EXPECT_EQ(w.M().ItemNum(10002), 40.0);
}
