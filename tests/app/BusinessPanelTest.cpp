// The business screen on the real session, reached from the main panel: a new player's
// industries are locked behind their deeds; a deed received unlocks its row at once, the cycle
// bar runs with the clock, and a level-up pays its cost (refused, with a tip, when short).
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "framework/kit/ProgressBar.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

constexpr const char* kRow = "UGUI/Panels/BusinessPanel/List/Content/Row0/";

class BusinessPanelTest : public test::ScreenSessionWorld {
protected:
    BusinessPanelTest() : ScreenSessionWorld("business_panel") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Businessbtn"));
        Frames(30);
    }
    MainManager& M() { return game->Main(); }
    host::Node* At(const std::string& path) { return screens->Scene().Find(kRow + path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no text at " + path + ">";
    }
    void Money(double amount) {
        M().RemoveItem(ids::kMoney, M().ItemNum(ids::kMoney));
        if (amount > 0) M().AddItem(ids::kMoney, amount);
    }
};

TEST_F(BusinessPanelTest, ADeedUnlocksItsIndustryWhichCyclesAndLevelsUp) {
    ASSERT_NE(At("Lock"), nullptr);
    EXPECT_TRUE(At("Lock")->ActiveSelf());
    EXPECT_NE(TextAt("Lock/Hint").find("解锁"), std::string::npos);

    M().AddItem(10401, 1);  // the first industry's deed
    Frames(2);
    EXPECT_FALSE(At("Lock")->ActiveSelf());
    EXPECT_NE(TextAt("Name").find("Lv.0/"), std::string::npos) << TextAt("Name");
    Frames(60);
    EXPECT_GT(At("Bar")->GetComponent<ProgressBar>()->Target(), 0.0f);
    EXPECT_NE(TextAt("Bar/Text"), "0%");

    // Too little money: nothing changes, a tip says why.
    Money(0);
    Frames(2);
    ASSERT_TRUE(ClickNode(screens->Scene(), std::string(kRow) + "levelBtn"));
    Frames(3);
    EXPECT_TRUE(TipShown("金币不足"));
    const IndustryBase* industry = M().Player().IndustryList.Find(1);
    ASSERT_NE(industry, nullptr);
    EXPECT_EQ(industry->level, 0);

    Money(1e9);
    Frames(2);
    ASSERT_TRUE(ClickNode(screens->Scene(), std::string(kRow) + "levelBtn"));
    Frames(3);
    EXPECT_EQ(M().Player().IndustryList.Find(1)->level, 1);
    EXPECT_LT(M().ItemNum(ids::kMoney), 1e9);
    EXPECT_NE(TextAt("Name").find("Lv.1/"), std::string::npos) << TextAt("Name");
}

}  // namespace
}  // namespace mg::app
