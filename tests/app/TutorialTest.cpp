// The bundled tutorial on a new game, played by taps where a player taps: the first dialogue,
// every operation of guide 1 through the headquarters and the campaign to the fight button of
// level 1-1, the level's own guide before the battle starts, and no second showing on the
// next start. Taps beside the highlighted element change nothing.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/GameIds.h"
#include "config/guide/GuideConfig.h"
#include "config/guide/GuideDialogueConfig.h"
#include "config/guide/GuideOperationConfig.h"
#include "framework/PageManager.h"
#include "framework/guide/GuideDialogueCpt.h"
#include "framework/guide/GuideManager.h"
#include "framework/guide/GuideOperationCpt.h"
#include "host/Log.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace mg::app {
namespace {

constexpr const char* kDialogueTap = "UGUI/Guide/GuideDialogueCpt/maskBtn";
constexpr const char* kHole = "UGUI/Guide/GuideOperationCpt/tapBtn";

class TutorialTest : public test::ScreenSessionWorld {
protected:
    TutorialTest() : ScreenSessionWorld("tutorial") { tutorial = true; }

    MainManager& M() { return game->Main(); }
    GuideManager& Guide() { return *screens->Screens().Context().guide; }
    PageManager& Pages() { return screens->Screens().Context().pages; }
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    PageName Panel() { return Pages().CurrentPanel() ? Pages().CurrentPanel()->name : PageName{}; }
    bool PopOpen(PageName name) {
        const auto& pops = Pages().PopStack();
        return std::any_of(pops.begin(), pops.end(), [&](Page* p) { return p->name == name; });
    }
    // The operation now shown, once its element is found.
    int32_t Operation() {
        Frames(40);
        const auto* op = Guide().operationCpt->Current();
        return op && Guide().operationCpt->Target() ? op->Id : 0;
    }
    // Whether the session's log file holds a line containing `text`.
    bool Logged(const std::string& text) {
        std::ifstream in(dir / "data" / "mousegang.log");
        std::string line;
        while (std::getline(in, line)) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    bool FightReached() {
        if (Pages().Configs().count(PageName::FightPop) > 0) return Pages().GetPage(PageName::FightPop) != nullptr;
        return Logged("FightPop");
    }
};

TEST_F(TutorialTest, FromTheFirstDialogueToTheFightOfTheFirstLevel) {
    Frames(2);
    ASSERT_TRUE(Guide().IsInGuide());
    EXPECT_EQ(Guide().CurrentGuide()->Id, ids::kMainPanelGuide);
    EXPECT_TRUE(M().IsGuideDone(ids::kMainPanelGuide)) << "recorded when it starts";
    // Who you are: three lines, each tapped on.
    for (int line = 0; line < 3; ++line) {
        ASSERT_NE(Guide().dialogueCpt->Current(), nullptr) << line;
        ASSERT_TRUE(Tap(kDialogueTap)) << line;
        Frames(2);
    }
    EXPECT_EQ(Guide().dialogueCpt->Current(), nullptr);

    // The headquarters button, and nothing else, can be tapped.
    ASSERT_EQ(Operation(), 1);
    EXPECT_FALSE(Tap("UGUI/Panels/MainPanel/Buttons/Businessbtn"));
    EXPECT_FALSE(Tap("UGUI/Panels/MainPanel/Buttons/Campaignbtn"));
    Frames(10);
    EXPECT_EQ(Panel(), PageName::MainPanel);
    EXPECT_EQ(Guide().operationCpt->Current()->Id, 1);
    ASSERT_TRUE(Tap(kHole));

    // Into the team: the street soldiers' button, the amount chooser's confirm.
    ASSERT_EQ(Operation(), 2);
    EXPECT_EQ(Panel(), PageName::HeadQuartersPanel);
    const int32_t inTeam = M().Player().GetSoldier(ids::kFirstSoldier).BattleNum;
    ASSERT_TRUE(Tap(kHole));
    ASSERT_EQ(Operation(), 3);
    EXPECT_TRUE(PopOpen(PageName::SliderPop));
    ASSERT_TRUE(Tap(kHole));
    EXPECT_GT(M().Player().GetSoldier(ids::kFirstSoldier).BattleNum, inTeam);

    // Back, the campaign, level 1-1, its fight button.
    ASSERT_EQ(Operation(), 4);
    ASSERT_TRUE(Tap(kHole));
    ASSERT_EQ(Operation(), 5);
    EXPECT_EQ(Panel(), PageName::MainPanel);
    ASSERT_TRUE(Tap(kHole));
    ASSERT_EQ(Operation(), 6);
    EXPECT_EQ(Panel(), PageName::CampaignPanel);
    ASSERT_TRUE(Tap(kHole));
    ASSERT_EQ(Operation(), 7);
    EXPECT_TRUE(PopOpen(PageName::LevelPop));
    ASSERT_TRUE(Tap(kHole));

    // The level's own guide runs first; the battle starts when it ends.
    Frames(2);
    ASSERT_TRUE(Guide().IsInGuide());
    EXPECT_EQ(Guide().CurrentGuide()->Id, *Guide().LevelBeginGuide(1001));
    EXPECT_TRUE(Logged("挑战关卡1001"));
    EXPECT_FALSE(FightReached());
    while (Guide().dialogueCpt->Current()) {
        ASSERT_TRUE(Tap(kDialogueTap));
        Frames(2);
    }
    EXPECT_FALSE(Guide().IsInGuide());
    EXPECT_TRUE(FightReached());
    EXPECT_TRUE(M().IsGuideDone(*Guide().LevelBeginGuide(1001)));
    EXPECT_FALSE(Logged("NodePath cant found"));

    // The next start, on the save the quit wrote, does not show it again.
    screens.reset();
    game->Quit();
    ASSERT_TRUE(game->QuitSaved());
    game.reset();
    game = std::make_unique<Game>(Options());
    OpenScreens();
    screens->Start(GameScreens::Begin::AtMainPanel);
    Frames(5);
    EXPECT_FALSE(Guide().IsInGuide());
    EXPECT_FALSE(screens->Scene().Find("UGUI/Guide")->ActiveSelf());
    EXPECT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/Businessbtn"));
}

TEST_F(TutorialTest, TheDrawGuideWaitsForTheMainPanelAfterTheWin) {
    Frames(2);
    // Past guide 1 (a tap on every step), then level 1005 won from the campaign screen.
    while (Guide().IsInGuide() && Guide().CurrentGuide()->Id == ids::kMainPanelGuide) {
        if (Guide().dialogueCpt->Current()) {
            ASSERT_TRUE(Tap(kDialogueTap));
        } else if (Operation() != 0) {
            ASSERT_TRUE(Tap(kHole));
        }
        Frames(2);
    }
    while (Guide().IsInGuide()) {
        ASSERT_TRUE(Tap(kDialogueTap));
        Frames(2);
    }
    for (Page* pop : std::vector<Page*>(Pages().PopStack().rbegin(), Pages().PopStack().rend())) pop->CloseSelf();
    Frames(30);
    ASSERT_EQ(Panel(), PageName::CampaignPanel);
    for (int32_t level = 1001; level < ids::kDrawUnlockLevel; ++level) M().LevelComplete(level);
    M().FightFinish(true, ids::kDrawUnlockLevel, {});
    Frames(5);
    EXPECT_FALSE(Guide().IsInGuide()) << "the campaign screen is still on top";
    for (Page* pop : std::vector<Page*>(Pages().PopStack().rbegin(), Pages().PopStack().rend())) pop->CloseSelf();
    Frames(30);
    ASSERT_TRUE(Tap("UGUI/Panels/CampaignPanel/TitleBar/backBtn"));
    Frames(30);
    ASSERT_EQ(Panel(), PageName::MainPanel);
    ASSERT_TRUE(Guide().IsInGuide());
    while (Guide().dialogueCpt->Current()) {
        ASSERT_TRUE(Tap(kDialogueTap));
        Frames(2);
    }
    ASSERT_EQ(Operation(), 8);
    EXPECT_EQ(Guide().operationCpt->Target(), screens->Scene().Find("UGUI/Panels/MainPanel/Buttons/Treasurebtn"));
}

}  // namespace
}  // namespace mg::app
