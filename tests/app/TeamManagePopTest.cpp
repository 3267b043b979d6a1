// The team line-up pop-up on the real session, opened from the headquarters' soldier tab:
// soldiers move in and out by the steppers and the slider within the rules' bounds, and the
// team's totals follow at once; a refused step changes nothing and tips why.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "host/ui/Node.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "rules/NumberText.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

constexpr const char* kPop = "UGUI/Popups/TeamManagePop/Window/";
constexpr const char* kRow = "UGUI/Popups/TeamManagePop/Window/List/Content/Row0/";

class TeamManagePopTest : public test::ScreenSessionWorld {
protected:
    TeamManagePopTest() : ScreenSessionWorld("team_manage") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/HeadQuartersbtn"));
        Frames(30);
        ASSERT_TRUE(Tap("UGUI/Panels/HeadQuartersPanel/Team/manageBtn"));
        Frames(20);
        ASSERT_NE(screens->Scene().Find("UGUI/Popups/TeamManagePop"), nullptr);
    }
    MainManager& M() { return game->Main(); }
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = screens->Scene().Find(path);
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no text at " + path + ">";
    }
    std::string Count(const SoldierBase& s) { return "储备 " + NumberText(s.Num) + "   上阵 " + NumberText(s.BattleNum); }
};

TEST_F(TeamManagePopTest, StepsAndTheSliderMoveSoldiersAndTheTotalsFollow) {
    // A new player: ten in reserve, none in the team.
    EXPECT_EQ(TextAt(std::string(kRow) + "Name"), "街头小弟");
    EXPECT_EQ(TextAt(std::string(kRow) + "Count"), Count(M().Player().GetSoldier(1001)));
    ASSERT_EQ(M().Player().GetSoldier(1001).BattleNum, 0);

    ASSERT_TRUE(Tap(std::string(kRow) + "plusBtn"));
    Frames(2);
    EXPECT_EQ(M().Player().GetSoldier(1001).BattleNum, 1);
    EXPECT_EQ(TextAt(std::string(kRow) + "Count"), Count(M().Player().GetSoldier(1001)));
    const int32_t oneAtk = M().Player().TeamAtk;
    EXPECT_GT(oneAtk, 0);
    EXPECT_NE(TextAt(std::string(kPop) + "Team/Text").find("队伍攻击 " + MathTools::GetAbbrevateNum(oneAtk)), std::string::npos)
        << TextAt(std::string(kPop) + "Team/Text");

    // The slider to its end: as many as the reserve and the team's places allow.
    auto* slider = screens->Scene().Find(std::string(kRow) + "slider")->GetComponent<host::Slider>();
    ASSERT_NE(slider, nullptr);
    slider->SetValue(1.0f);
    Frames(2);
    const SoldierBase& full = M().Player().GetSoldier(1001);
    EXPECT_GT(full.BattleNum, 1);
    EXPECT_LE(M().Player().SoldierValue, M().Player().SoldierValueMax);
    EXPECT_TRUE(full.Num == 0 || M().Player().SoldierValue + full.SoliderValue > M().Player().SoldierValueMax);
    EXPECT_GT(M().Player().TeamAtk, oneAtk);
    EXPECT_NE(TextAt(std::string(kPop) + "Team/Text").find(MathTools::GetAbbrevateNum(M().Player().TeamHp)), std::string::npos);

    // Half way back.
    const int32_t most = full.BattleNum;
    slider->SetValue(0.5f);
    Frames(2);
    EXPECT_EQ(M().Player().GetSoldier(1001).BattleNum, int32_t(std::lround(0.5f * float(most))));

    // Down to none; one more step out is refused and changes nothing.
    slider->SetValue(0.0f);
    Frames(2);
    EXPECT_EQ(M().Player().GetSoldier(1001).BattleNum, 0);
    const PlayerData before = M().Player();
    ASSERT_TRUE(Tap(std::string(kRow) + "minusBtn"));
    Frames(3);
    EXPECT_TRUE(TipShown("上阵兵种不足"));
    EXPECT_EQ(M().Player().GetSoldier(1001).BattleNum, 0);
    EXPECT_EQ(M().Player().GetSoldier(1001).Num, before.Soldiers.Find(1001)->Num);

    ASSERT_TRUE(Tap(std::string(kPop) + "closeBtn"));
    Frames(30);
    EXPECT_EQ(screens->Scene().Find("UGUI/Popups/TeamManagePop"), nullptr);
}

}  // namespace
}  // namespace mg::app
