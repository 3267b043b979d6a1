/*
 * Opens pages through a real PageManager, answers or closes them by taps and direct calls, and
 * checks the current panel, the pop-up stack and the callbacks that ran. SetUp registers the page
 * rows and opens MainPanel, so a fixture test starts with one screen and no pop-ups. The pop-up
 * tests open a page, hand it its texts and callbacks with ApplyInfo, and mostly run some frames
 * before tapping. Closing takes a page off the manager at once, while its leftovers may need more
 * frames. The plain AmountChooser test needs no scene and checks the arithmetic behind the slider
 * pop-up.
 */
#include "KitWorld.h"
#include "framework/PageManager.h"
#include "framework/kit/AmountChooser.h"
#include "framework/kit/GeneralConfirmPopCpt.h"
#include "framework/kit/SliderPopCpt.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace mg {
namespace {

// The pop-ups and the close-myself path on a page manager, with the shipped pop-up templates
// and two plain pages that carry the kit's title bar.
class KitPopupsTest : public ::testing::Test, protected test::KitWorld {
protected:
    // Not owned here: the component belongs to the Holder node in the scene, which lives as long
    // as the fixture.
    PageManager* pages = nullptr;

    void SetUp() override {
        const char* page = R"({"name": "P", "components": [{"type": "Page"}], "children": [{"include": "UI/Kit/TitleBar"}]})";
        files.Write("UI/TestPanel.json", page);
        files.Write("UI/TestPop.json", page);
        // This template has no row in the page table; a test instantiates it by hand and hangs it
        // under an open screen.
        files.Write("UI/TestTab.json", R"({"name": "T", "components": [{"type": "TabPage"}], "children": [{"include": "UI/Kit/TitleBar"}]})");
        // The containers are built and stretched before the page manager, so they are in the scene
        // when the first page opens.
        host::Node& ugui = scene.Root().AddChild(std::make_unique<host::Node>("UGUI"));
        ugui.rect.Stretch();
        ugui.AddChild(std::make_unique<host::Node>("Panels")).rect.Stretch();
        ugui.AddChild(std::make_unique<host::Node>("Popups")).rect.Stretch();
        // Both panels share one template, so tests tell them apart by pointer and not by content.
        std::vector<PageConfig> rows = {
            {PageName::MainPanel, PageType::Panel, "TestPanel", ""},
            {PageName::HeadQuartersPanel, PageType::Panel, "TestPanel", ""},
            {PageName::ShopPop, PageType::Popup, "TestPop", ""},
            {PageName::SliderPop, PageType::Popup, "SliderPop", ""},
            {PageName::GeneralConfirmPop, PageType::Popup, "GeneralConfirmPop", ""},
        };
        host::Node& holder = scene.Root().AddChild(std::make_unique<host::Node>("Holder"));
        // The lambda copies rows, because the local vector is gone once SetUp returns. The
        // services are pointers to fixture members.
        pages = &holder.AddComponent<PageManager>(PageManager::Services{&scene, &templates, &log, [rows] { return rows; }});
        pages->OpenPage(PageName::MainPanel);
    }
    host::Button& ButtonAt(Page& page, const char* path) { return *page.GetNode().Find(path)->GetComponent<host::Button>(); }
    // The path must name a node that carries a Text, since neither lookup is checked for null.
    std::string TextAt(Page& page, const char* path) { return page.GetNode().Find(path)->GetComponent<host::Text>()->text; }
    // The counters are captured as pointers, so they must outlive the pop-up's use of its
    // callbacks.
    GeneralConfirmPopCpt* Ask(int* confirmed, int* cancelled) {
        auto* pop = pages->OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop);
        pop->ApplyInfo({"确定放生这只斗鼠吗？", [confirmed] { ++*confirmed; }, [cancelled] { ++*cancelled; }, ""});
        Frames(20);  // past its way in
        return pop;
    }
};

TEST_F(KitPopupsTest, TheBackButtonClosesTheScreenOrThePopUpItSitsIn) {
    Page* main = pages->CurrentPanel();
    Page* hq = pages->OpenPage(PageName::HeadQuartersPanel);
    Page* shop = pages->OpenPage(PageName::ShopPop);
    // Two panels and one pop-up are open, and only the pop-up is counted on this stack.
    ASSERT_EQ(pages->PopStack().size(), 1u);

    // Calls the bar directly, while the screen below is left by a real tap on its button, so both
    // routes are covered.
    shop->GetNode().GetComponentInChildren<TitleBar>()->Back();
    EXPECT_TRUE(pages->PopStack().empty());
    EXPECT_EQ(pages->GetPage(PageName::ShopPop), nullptr);
    EXPECT_EQ(pages->CurrentPanel(), hq) << "closing a pop-up leaves the screen under it";

    // main is still open under hq, so it has a page to close but is not the current one, and the
    // call must change nothing.
    main->CloseSelf();
    EXPECT_EQ(pages->CurrentPanel(), hq) << "a covered screen is not the one to leave";
    Tap(*hq->GetNode().Find("TitleBar/backBtn"));
    EXPECT_EQ(pages->CurrentPanel(), main);
    EXPECT_EQ(pages->GetPage(PageName::HeadQuartersPanel), nullptr);
    EXPECT_TRUE(main->GetNode().ActiveSelf());

    main->CloseSelf();
    EXPECT_EQ(pages->CurrentPanel(), main) << "the bottom screen has nowhere to go back to";

    // A bar on a tab page belongs to the screen that shows the tab.
    hq = pages->OpenPage(PageName::HeadQuartersPanel);
    // The tab sits inside hq and is not a page the manager opened. Its bar therefore has to close
    // hq, and main must still be registered afterwards, which shows that just one screen was left.
    host::Node& tab = hq->GetNode().AddChild(templates.Instantiate("UI/TestTab"));
    tab.GetComponentInChildren<TitleBar>()->Back();
    EXPECT_EQ(pages->CurrentPanel(), main);
    EXPECT_EQ(pages->GetPage(PageName::MainPanel), main);
}

TEST_F(KitPopupsTest, EachAnswerOfTheConfirmPopUpRunsOnceAndCloses) {
    struct Case {
        const char* button;
        int confirmed;
        int cancelled;
    };
    for (const Case& c : {Case{"Window/confirmBtn", 1, 0}, Case{"Window/cancelBtn", 0, 1}}) {
        SCOPED_TRACE(c.button);
        int confirmed = 0;
        int cancelled = 0;
        GeneralConfirmPopCpt* pop = Ask(&confirmed, &cancelled);
        EXPECT_EQ(TextAt(*pop, "Window/contentText"), "确定放生这只斗鼠吗？");
        host::Node& button = *pop->GetNode().Find(c.button);
        // The first tap answers and closes the pop-up; the second tap and the direct Answer must
        // then do nothing. In the cancel case that late Answer(true) would raise confirmed from 0
        // to 1 if it were taken. pop and button are used here after the close, so no frame may run
        // between these calls.
        Tap(button);
        Tap(button);
        pop->Answer(true);
        EXPECT_EQ(confirmed, c.confirmed);
        EXPECT_EQ(cancelled, c.cancelled);
        EXPECT_EQ(pages->GetPage(PageName::GeneralConfirmPop), nullptr);
        EXPECT_TRUE(pages->PopStack().empty());
        // Gives the closed pop-up half a second to go before the next case opens the same page.
        Frames(30);
    }
}

TEST_F(KitPopupsTest, TheBackdropOfAQuestionDoesNotCloseIt) {
    int confirmed = 0;
    int cancelled = 0;
    GeneralConfirmPopCpt* pop = Ask(&confirmed, &cancelled);
    // The two points lie near opposite corners, outside the window with the question.
    TapAt({30.0f, 30.0f});
    TapAt({690.0f, 1250.0f});
    EXPECT_EQ(pages->GetPage(PageName::GeneralConfirmPop), pop);
    EXPECT_EQ(confirmed + cancelled, 0);
}

TEST_F(KitPopupsTest, AnAnswerMayAskTheNextQuestion) {
    GeneralConfirmPopCpt* second = nullptr;
    auto* first = pages->OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop);
    // The callback opens the same page name that is being answered. The first pop-up must be off
    // the manager by then, or OpenPage could hand it back instead of a new one.
    first->ApplyInfo({"第一问", [this, &second] {
                          second = pages->OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop);
                          second->ApplyInfo({"第二问", {}, {}, "再问"});
                      },
                      {}, ""});
    first->Answer(true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(pages->GetPage(PageName::GeneralConfirmPop), second);
    EXPECT_EQ(TextAt(*second, "Window/titleText"), "再问");
    // The first pop-up finishes closing during these frames, and that must not take the second one
    // off the stack.
    Frames(30);
    EXPECT_EQ(pages->PopStack(), std::vector<Page*>{second});
}

TEST(AmountChooserTest, StaysWithinItsBoundsInSteps) {
    struct Case {
        const char* what;
        AmountChooser chooser;
        int64_t value;
        bool canMinus, canPlus, canConfirm;
    };
    // The arguments are min 1, max 10, step 3 and start 4. Each variant below is a copy, so it
    // begins at 4 again.
    AmountChooser stepped(1, 10, 3, 4);
    AmountChooser plusAtMax = stepped;
    plusAtMax.ToMax();
    plusAtMax.Plus();
    // The first Minus goes from 4 to 1, and the second has to stay there.
    AmountChooser minusAtMin = stepped;
    minusAtMin.Minus();
    minusAtMin.Minus();
    AmountChooser halfway = stepped;
    // Half of the span of 9 is 4.5, or one and a half steps of 3. The half rounds up to two steps,
    // giving 1 + 2 * 3 = 7.
    halfway.SetRatio(0.5f);
    AmountChooser farRight = stepped;
    farRight.SetRatio(0.99999f);
    farRight.SetRatio(1.0f);
    // The start value is pulled into the range, so 20 becomes 10 and -5 becomes 1. A range of one
    // value can still be confirmed though neither button works. A max of 0 under a min of 1 leaves
    // the value at 0 and refuses the confirm.
    for (const Case& c : {
             Case{"above the max", AmountChooser(1, 10, 1, 20), 10, true, false, true},
             Case{"below the min", AmountChooser(1, 10, 1, -5), 1, false, true, true},
             Case{"plus at the max", plusAtMax, 10, true, false, true},
             Case{"minus down to the min", minusAtMin, 1, false, true, true},
             Case{"halfway on the slider, to the nearest step", halfway, 7, true, true, true},
             Case{"far right: the max even off the steps", farRight, 10, true, false, true},
             Case{"min equals max", AmountChooser(5, 5, 1, 1), 5, false, false, true},
             Case{"max 0: nothing to choose", AmountChooser(1, 0, 1, 1), 0, false, false, false},
             Case{"a step of 0 counts as 1", AmountChooser(0, 3, 0, 2), 2, true, true, true},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.chooser.Value(), c.value);
        EXPECT_EQ(c.chooser.CanMinus(), c.canMinus);
        EXPECT_EQ(c.chooser.CanPlus(), c.canPlus);
        EXPECT_EQ(c.chooser.CanConfirm(), c.canConfirm);
    }
    // Both ranges lack a span to divide by: a single value counts as the full slider, nothing to
    // choose as the empty one.
    EXPECT_EQ(AmountChooser(5, 5, 1, 5).Ratio(), 1.0f);
    EXPECT_EQ(AmountChooser(1, 0, 1, 1).Ratio(), 0.0f);
}

TEST_F(KitPopupsTest, TheAmountChooserHandsOverTheChosenAmountOnce) {
    std::vector<int64_t> chosen;
    auto* pop = pages->OpenPage<SliderPopCpt>(PageName::SliderPop);
    pop->ApplyInfo({1, 20, 1, 3, [&chosen](int64_t n) { chosen.push_back(n); }, "购买数量"});
    Frames(20);
    EXPECT_EQ(TextAt(*pop, "Window/titleText"), "购买数量");
    EXPECT_EQ(TextAt(*pop, "Window/valueText"), "3");
    Tap(*pop->GetNode().Find("Window/plusBtn"));
    EXPECT_EQ(TextAt(*pop, "Window/valueText"), "4");
    pop->slider->SetValue(0.5f);
    EXPECT_EQ(TextAt(*pop, "Window/valueText"), "11") << "1 + round(9.5)";
    // The link runs both ways: moving the slider changed the amount, and now the button moves the
    // slider to its end.
    Tap(*pop->GetNode().Find("Window/maxBtn"));
    EXPECT_EQ(TextAt(*pop, "Window/valueText"), "20");
    EXPECT_FALSE(pop->plusBtn->interactable);
    EXPECT_FLOAT_EQ(pop->slider->Value(), 1.0f);
    Tap(*pop->GetNode().Find("Window/confirmBtn"));
    // A second confirm after the tap has closed the pop-up; chosen must still hold a single 20.
    pop->Confirm();
    EXPECT_EQ(chosen, std::vector<int64_t>{20});
    EXPECT_EQ(pages->GetPage(PageName::SliderPop), nullptr);
}

TEST_F(KitPopupsTest, WithNothingToChooseTheAmountChooserOnlyCloses) {
    int chosen = 0;
    auto* pop = pages->OpenPage<SliderPopCpt>(PageName::SliderPop);
    // A max of 0 under a min of 1 leaves nothing to choose, so the confirm button and the slider
    // are both off and the close button is the way out.
    pop->ApplyInfo({1, 0, 1, 1, [&chosen](int64_t) { ++chosen; }, ""});
    Frames(20);
    EXPECT_EQ(TextAt(*pop, "Window/valueText"), "0");
    EXPECT_FALSE(pop->confirmBtn->interactable);
    EXPECT_FALSE(pop->slider->interactable);
    Tap(*pop->GetNode().Find("Window/confirmBtn"));
    TapAt({30.0f, 30.0f});
    EXPECT_EQ(pages->GetPage(PageName::SliderPop), pop) << "neither a refused confirm nor the backdrop closes it";
    Tap(*pop->GetNode().Find("Window/closeBtn"));
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(pages->GetPage(PageName::SliderPop), nullptr);
}

}  // namespace
}  // namespace mg
