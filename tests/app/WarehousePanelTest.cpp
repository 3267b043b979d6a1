// The warehouse on the real session, reached from the main panel by taps: the category tabs,
// the grid following every grant, abbreviated amounts, the empty-tab text, an item's detail,
// and using an item by hand through the amount chooser (the data copy makes the red packet a
// warehouse item) with its refusal.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/GameIds.h"
#include "framework/kit/ItemCell.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

constexpr const char* kPanel = "UGUI/Panels/WarehousePanel/";
constexpr const char* kDetail = "UGUI/Popups/GeneralItemDetialPop/Window/";
constexpr const char* kFirstCell = "UGUI/Panels/WarehousePanel/List/Content/Row0/Cell1/";
constexpr int32_t kRedPacket = 10501;  // 鼠帮红包: opened by hand in this copy of the data

class WarehousePanelTest : public test::ScreenSessionWorld {
protected:
    WarehousePanelTest() : ScreenSessionWorld("warehouse_panel") {
        assetsDir = test::CopyOfAssets("warehouse_assets");
        const bool patched = test::Patch(assetsDir / "Config/item_tbitemconfig.json",
                                         "\"Icon\": \"icon_item_10501\",\n    \"Quality\": 1,\n    \"Type\": 0,\n    \"UseType\": 2,",
                                         "\"Icon\": \"icon_item_10501\",\n    \"Quality\": 1,\n    \"Type\": 0,\n    \"UseType\": 1,");
        EXPECT_TRUE(patched);
    }
    ~WarehousePanelTest() override { std::filesystem::remove_all(assetsDir); }

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/WareHousebtn"));
        Frames(30);
    }
    bool Shown(const std::string& path) {
        host::Node* node = At(path);
        return node && node->ActiveInHierarchy();
    }
    // Empties the package of item `id`.
    void Drop(int32_t id) { M().RemoveItem(id, M().ItemNum(id)); }
};

TEST_F(WarehousePanelTest, CategoriesGridAndDetail) {
    ASSERT_NE(At(kPanel), nullptr);
    EXPECT_EQ(TextAt(std::string(kPanel) + "TitleBar/Title"), "仓库");
    EXPECT_EQ(TextAt(std::string(kPanel) + "tabs/Tab2/Label"), "货币");
    EXPECT_EQ(TextAt(std::string(kPanel) + "tabs/Tab3/Label"), "招募材料");

    // The recruit orders: none yet, then the grid follows the grants at once.
    for (int32_t id = 10302; id <= 10307; ++id) Drop(id);
    ASSERT_TRUE(Tap(std::string(kPanel) + "tabs/Tab3"));
    Frames(3);
    EXPECT_TRUE(Shown(std::string(kPanel) + "Empty"));
    EXPECT_EQ(TextAt(std::string(kPanel) + "Empty/Text"), "暂无招募材料");
    M().AddItem(10302, 12345);
    M().AddItem(10307, 2);
    Frames(3);
    EXPECT_FALSE(Shown(std::string(kPanel) + "Empty"));
    // The best grade first: the king's guard order, then the thug's.
    EXPECT_EQ(TextAt(std::string(kFirstCell) + "Name"), "鼠王亲卫招募令");
    EXPECT_EQ(TextAt(std::string(kFirstCell) + "Item/Amount"), "2");
    const std::string second = std::string(kPanel) + "List/Content/Row0/Cell2/";
    EXPECT_EQ(TextAt(second + "Name"), "棍棒打手招募令");
    EXPECT_EQ(TextAt(second + "Item/Amount"), "12.3K");
    EXPECT_FALSE(Shown(std::string(kPanel) + "List/Content/Row0/Cell3"));

    // The detail of the second item: what it is, how many, and no use button.
    ASSERT_TRUE(Tap(second + "Item"));
    Frames(20);
    EXPECT_EQ(TextAt(std::string(kDetail) + "Name"), "棍棒打手招募令");
    EXPECT_EQ(TextAt(std::string(kDetail) + "Held"), "拥有 12.3K");
    EXPECT_EQ(TextAt(std::string(kDetail) + "Quality"), "品质：普通   类别：招募材料");
    EXPECT_FALSE(TextAt(std::string(kDetail) + "Desc").empty());
    EXPECT_FALSE(Shown(std::string(kDetail) + "useBtn"));
    ASSERT_TRUE(Tap(std::string(kDetail) + "closeBtn"));
    Frames(30);
    EXPECT_EQ(At("UGUI/Popups/GeneralItemDetialPop"), nullptr);

    // The money tab holds money.
    ASSERT_TRUE(Tap(std::string(kPanel) + "tabs/Tab2"));
    Frames(3);
    bool money = false;
    for (int k = 1; k <= 5; ++k) {
        money = money || TextAt(std::string(kPanel) + "List/Content/Row0/Cell" + std::to_string(k) + "/Name") == "金币";
    }
    EXPECT_TRUE(money);
}

TEST_F(WarehousePanelTest, UsingAnItemOpensItThroughTheChooser) {
    M().AddItem(kRedPacket, 3);
    ASSERT_DOUBLE_EQ(M().ItemNum(kRedPacket), 3.0);
    ASSERT_TRUE(Tap(std::string(kPanel) + "tabs/Tab1"));
    Frames(3);
    ASSERT_EQ(TextAt(std::string(kFirstCell) + "Name"), "鼠帮红包");
    ASSERT_TRUE(Tap(std::string(kFirstCell) + "Item"));
    Frames(20);
    EXPECT_EQ(TextAt(std::string(kDetail) + "Held"), "拥有 3");
    ASSERT_TRUE(Shown(std::string(kDetail) + "useBtn"));

    const double moneyBefore = M().ItemNum(ids::kMoney);
    const double diamondsBefore = M().ItemNum(ids::kDiamond);
    const double coinsBefore = M().ItemNum(10005);
    ASSERT_TRUE(Tap(std::string(kDetail) + "useBtn"));
    Frames(20);
    ASSERT_NE(At("UGUI/Popups/SliderPop"), nullptr);
    ASSERT_TRUE(Tap("UGUI/Popups/SliderPop/Window/maxBtn"));
    ASSERT_TRUE(Tap("UGUI/Popups/SliderPop/Window/confirmBtn"));
    Frames(20);
    EXPECT_DOUBLE_EQ(M().ItemNum(kRedPacket), 0.0);
    // One pick a packet: money, diamonds or copper coins came in, and the reward pop-up says so.
    EXPECT_GT(M().ItemNum(ids::kMoney) + M().ItemNum(ids::kDiamond) + M().ItemNum(10005),
              moneyBefore + diamondsBefore + coinsBefore);
    EXPECT_NE(At("UGUI/Popups/CommonRewardPop"), nullptr);
    EXPECT_EQ(TextAt(std::string(kDetail) + "Held"), "拥有 0");

    ASSERT_TRUE(Tap("UGUI/Popups/CommonRewardPop/Window/Close"));
    Frames(30);

    // None left: the use is refused with the shortage tip.
    ASSERT_TRUE(Tap(std::string(kDetail) + "useBtn"));
    Frames(5);
    EXPECT_TRUE(TipShown("鼠帮红包不足"));
    EXPECT_EQ(At("UGUI/Popups/SliderPop"), nullptr);
}

}  // namespace
}  // namespace mg::app
