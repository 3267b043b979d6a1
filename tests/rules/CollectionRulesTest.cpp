// Souvenirs: a new record's perks, granting once, star levels up to the full star, the screen's
// level-up with its material and sound, and perks of another kind worth nothing.
#include "MouseTestDocs.h"

#include "rules/CollectionFactory.h"
#include "rules/CollectionRules.h"

#include <gmock/gmock.h>

using mg::test::EventCounter;
using mg::test::MouseDocs;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// Souvenir 7001: Force 10/20/30/40 and Charm 1/2/3/4 by level; steps cost 501×1, 501×2, 502×3.
constexpr int32_t kSouvenir = 7001;

// The attribute must be present in the record, as the result of Find is used without a check; a
// perk worth nothing still has an entry with 0.
float PerkNum(const mg::CollectionBase& c, cfg::Property id) { return c.propertys.Find(id)->num; }

// A perk kind the documents cannot name yet, as a later kind would look.
class OtherPerk final : public cfg::collection::CollectionPerkBase {
public:
    // Only the type name is overridden. The class has the inherited Property but no list of
    // values, so the factory has no number to take from it.
    std::string_view TypeName() const override { return "CollectionPerkOther"; }
};

}  // namespace

TEST(Collection, NewRecordTakesTheLevelZeroValues) {
    RulesWorld w(MouseDocs());
    // This builds a record without granting it: the player's list and attributes are tested
    // separately below.
    const mg::CollectionBase c = w.M().NewCollectionBase(kSouvenir);
    EXPECT_EQ(c.id, kSouvenir);
    EXPECT_EQ(c.level, 0);
    EXPECT_FALSE(c.IsFullStar);
    EXPECT_EQ(c.quality, cfg::Quality::Orange);
    ASSERT_EQ(c.propertys.size(), 2u);
    EXPECT_EQ(*c.propertys.Find(cfg::Property::Force), mg::Property(cfg::Property::Force, cfg::PropertyBase::Force, 10.0f));
    EXPECT_EQ(PerkNum(c, cfg::Property::Charm), 1.0f);

    // An id without a row is no failure for the caller: the line is logged and a record comes back
    // with the id asked for and no perks.
    const mg::CollectionBase unknown = w.M().NewCollectionBase(9999);
    EXPECT_TRUE(w.log.Contains("woccc?"));
    EXPECT_EQ(unknown.id, 9999);
    EXPECT_TRUE(unknown.propertys.empty());
}

TEST(Collection, GrantingIsOncePerSouvenir) {
    RulesWorld w(MouseDocs());
    EventCounter events(w.M().CollectionEvent);
    w.M().AddCollection(kSouvenir);
    // The perk is added to what the player already has: 10 + 10 gives 20 Force, and 10 + 1 gives
    // 11 Charm.
    EXPECT_EQ(w.M().PropertyNum(cfg::Property::Force), 20.0f);
    EXPECT_EQ(w.M().PropertyNum(cfg::Property::Charm), 11.0f);
    EXPECT_EQ(events.Count(), 1);

    // A repeated grant and an unknown id are both refused with a log line. Neither may add a
    // record, raise the event or count the perks a second time.
    w.M().AddCollection(kSouvenir);
    EXPECT_TRUE(w.log.Contains("已拥有该纪念品"));
    w.M().AddCollection(9999);
    EXPECT_TRUE(w.log.Contains("不存在该纪念品"));
    EXPECT_EQ(w.P().CollecitonList.size(), 1u);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_EQ(w.M().PropertyNum(cfg::Property::Force), 20.0f);
}

TEST(Collection, ScreenLevelUpReachesTheFullStar) {
    RulesWorld w(MouseDocs());
    w.M().AddCollection(kSouvenir);
    // Exactly the material of all three steps: 1 + 2 of item 501 and 3 of item 502, so both must
    // end at zero.
    w.M().AddItem(501, 3);
    w.M().AddItem(502, 3);
    mg::CollectionRules rules(w.M());
    // Counting starts after the grant, which raises the same event, so the 3 expected below are
    // the level-ups alone.
    EventCounter events(w.M().CollectionEvent);

    for (int level = 1; level <= 3; ++level) ASSERT_TRUE(rules.LevelUp(kSouvenir)) << level;
    // A reference into the player's list, not a copy: the checks after the refused fourth level-up
    // read the live record through it.
    const mg::CollectionBase& c = *w.P().CollecitonList.Find(kSouvenir);
    EXPECT_EQ(c.level, 3);
    EXPECT_TRUE(c.IsFullStar);
    EXPECT_EQ(PerkNum(c, cfg::Property::Force), 40.0f);
    EXPECT_EQ(PerkNum(c, cfg::Property::Charm), 4.0f);
    EXPECT_EQ(w.M().PropertyNum(cfg::Property::Force), 50.0f);
    EXPECT_EQ(w.M().ItemNum(501), 0.0);
    EXPECT_EQ(w.M().ItemNum(502), 0.0);
    EXPECT_THAT(w.presentation.Effects(), ElementsAre("Effect/ui_levelUp", "Effect/ui_levelUp", "Effect/ui_levelUp"));
    EXPECT_EQ(events.Count(), 3);

    // The fourth is refused: by the screen silently, by the manager with the log line.
    w.M().AddItem(502, 10);
    // Ten of 502 are in hand, so a shortage cannot be the cause of this refusal; the full star is.
    EXPECT_FALSE(rules.LevelUp(kSouvenir));
    w.M().AddCollectionLevel(kSouvenir);
    EXPECT_TRUE(w.log.Contains("该纪念品到达等级上限"));
    EXPECT_EQ(c.level, 3);
    EXPECT_EQ(w.M().ItemNum(502), 10.0);
    EXPECT_EQ(w.presentation.Effects().size(), 3u);
    EXPECT_EQ(events.Count(), 3);
}

TEST(Collection, ScreenLevelUpWithoutTheMaterialDoesNothing) {
    RulesWorld w(MouseDocs());
    w.M().AddCollection(kSouvenir);
    w.M().AddItem(501, 1);
    mg::CollectionRules rules(w.M());
    ASSERT_TRUE(rules.LevelUp(kSouvenir));
    EXPECT_FALSE(rules.LevelUp(kSouvenir));  // the second step needs two
    EXPECT_EQ(w.P().CollecitonList.Find(kSouvenir)->level, 1);
    EXPECT_EQ(w.M().ItemNum(501), 0.0);
    EXPECT_EQ(w.presentation.Effects().size(), 1u);
    // An owned souvenir short of material and one not owned both return false; the second also
    // leaves a log line with the id.
    EXPECT_FALSE(rules.LevelUp(7002));  // not owned
    EXPECT_TRUE(w.log.Contains("未拥有指定7002的藏品"));
}

TEST(Collection, PerksOfAnotherKindAreWorthNothing) {
    RulesWorld w(MouseDocs());
    // The row is built by hand and given straight to the factory, because the documents cannot
    // describe the other perk kind. The row owns its perks, hence the moves.
    cfg::collection::CollectionConfig row;
    row.Id = 8001;
    auto other = std::make_unique<OtherPerk>();
    other->Property = cfg::Property::Command;
    row.Perks.push_back(std::move(other));
    auto normal = std::make_unique<cfg::collection::CollectionPerkNormal>();
    normal->Property = cfg::Property::Force;
    normal->Values = {5.0f, 7.5f};
    row.Perks.push_back(std::move(normal));
    // One step, even with an empty material list, means one star level, so level 1 is already the
    // full star.
    row.StarUpMatList.push_back(std::make_unique<cfg::item::ItemPairList>());

    const mg::CollectionFactory factory(*w.tables, w.log);
    mg::CollectionBase c = factory.NewCollection(row);
    EXPECT_EQ(PerkNum(c, cfg::Property::Command), 0.0f);
    // The attribute keeps its entry and its base type even though the perk gives no number.
    EXPECT_EQ(c.propertys.Find(cfg::Property::Command)->type, cfg::PropertyBase::Command);
    EXPECT_EQ(PerkNum(c, cfg::Property::Force), 5.0f);
    factory.AddLevel(c, row);
    EXPECT_EQ(PerkNum(c, cfg::Property::Command), 0.0f);
    EXPECT_EQ(PerkNum(c, cfg::Property::Force), 7.5f);
    EXPECT_TRUE(c.IsFullStar);
    // A normal perk without a value for the next level is a data fault.
    c.IsFullStar = false;
    // With the flag cleared the record looks unfinished at level 1, and the next level needs a
    // third value from the list {5, 7.5}. The level must still be 1 after the throw.
    EXPECT_THROW(factory.AddLevel(c, row), std::out_of_range);
    EXPECT_EQ(c.level, 1);
}
