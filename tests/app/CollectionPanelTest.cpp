// The souvenir screen on the real session, reached by taps from the headquarters: every
// souvenir listed, owned or locked; a star-up paid with its material and shown at once; and
// the refusal for a short material that tips and changes nothing.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/Tables.h"
#include "framework/kit/RecycleList.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

constexpr const char* kPanel = "UGUI/Panels/CollectionPanel/";
constexpr int32_t kGong = 1001;     // 缺角铜锣: first in the table, its first star costs 5 旧物碎片
constexpr int32_t kShards = 10101;  // 旧物碎片

class CollectionPanelTest : public test::ScreenSessionWorld {
protected:
    CollectionPanelTest() : ScreenSessionWorld("collection_panel") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/HeadQuartersbtn"));
        Frames(30);
        ASSERT_TRUE(Tap("UGUI/Panels/HeadQuartersPanel/Soldiers/collectionBtn"));
        Frames(30);
    }
    MainManager& M() { return game->Main(); }
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = screens->Scene().Find(path);
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) {
        host::Node* node = screens->Scene().Find(path);
        return node && node->ActiveInHierarchy();
    }
};

TEST_F(CollectionPanelTest, LevelsAnOwnedSouvenirWithItsMaterial) {
    const std::string row = std::string(kPanel) + "List/Content/Row0/";
    ASSERT_NE(screens->Scene().Find(kPanel), nullptr);
    ASSERT_FALSE(M().Player().CollecitonList.Contains(kGong));
    EXPECT_EQ(TextAt(row + "Name"), "缺角铜锣");
    EXPECT_TRUE(Shown(row + "Frame/Lock"));
    EXPECT_FALSE(Shown(row + "levelBtn"));
    EXPECT_EQ(TextAt(row + "Perks"), "武力 +10 → +15");

    M().AddCollection(kGong);
    M().RemoveItem(kShards, M().ItemNum(kShards));
    M().AddItem(kShards, 7);
    Frames(3);
    EXPECT_FALSE(Shown(row + "Frame/Lock"));
    ASSERT_TRUE(Shown(row + "levelBtn"));
    EXPECT_EQ(TextAt(row + "Cost/Need"), "7/5");
    EXPECT_NE(TextAt(std::string(kPanel) + "Summary/Text").find("武力 +10"), std::string::npos);
    const float forceBefore = M().PropertyNum(cfg::Property::Force);

    ASSERT_TRUE(Tap(row + "levelBtn"));
    Frames(3);
    EXPECT_EQ(M().Player().CollecitonList.Find(kGong)->level, 1);
    EXPECT_DOUBLE_EQ(M().ItemNum(kShards), 2.0);
    EXPECT_FLOAT_EQ(M().PropertyNum(cfg::Property::Force), forceBefore + 5.0f);
    EXPECT_EQ(TextAt(row + "Stars"), "★☆☆☆");
    EXPECT_EQ(TextAt(row + "Perks"), "武力 +15 → +20");
    EXPECT_EQ(TextAt(row + "Cost/Need"), "2/10");
    EXPECT_NE(TextAt(std::string(kPanel) + "Summary/Text").find("武力 +15"), std::string::npos);

    // The second star needs 10: refused, tipped, nothing spent.
    ASSERT_TRUE(Tap(row + "levelBtn"));
    Frames(3);
    EXPECT_TRUE(TipShown("旧物碎片不足"));
    EXPECT_EQ(M().Player().CollecitonList.Find(kGong)->level, 1);
    EXPECT_DOUBLE_EQ(M().ItemNum(kShards), 2.0);

    // Every souvenir of the table has its row, owned or not.
    auto* list = screens->Scene().Find(std::string(kPanel) + "List")->GetComponent<RecycleList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(size_t(list->Count()), M().Tables().TbCollectionConfig().DataList().size());
}

}  // namespace
}  // namespace mg::app
