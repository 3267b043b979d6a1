/*
 * Places kit templates in a scene, drives them through setters, taps and hand-stepped frames, and
 * checks the text, colours, active nodes and rectangles that result. The fixture supplies the
 * scene, the templates and the tap helpers, and gtest builds it anew for every test, so nothing
 * carries over. Time passes only when a test steps the scene, which is why the animated checks can
 * name the value after an exact number of frames. Test locals captured by reference stand in for
 * game state: a test changes the local, then refreshes the piece or runs frames.
 */
#include "KitWorld.h"
#include "framework/kit/Badge.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/TabStrip.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

class KitPiecesTest : public ::testing::Test, protected test::KitWorld {};

TEST_F(KitPiecesTest, EveryPieceTemplateLoads) {
    for (const char* address : {"UI/Kit/TitleBar", "UI/Kit/TabStrip", "UI/Kit/RecycleList", "UI/Kit/ItemCell",
                                "UI/Kit/ProgressBar", "UI/Kit/CostButton", "UI/Kit/Countdown", "UI/Kit/Badge",
                                "UI/Kit/Padlock", "UI/Kit/Panel", "UI/Kit/ButtonPrimary", "UI/Kit/ButtonSecondary",
                                "UI/Kit/CloseButton", "UI/Kit/Slider", "UI/GeneralConfirmPop", "UI/SliderPop"}) {
        // EXPECT rather than ASSERT keeps the loop going, so one run names all the addresses that
        // fail to load.
        EXPECT_NO_THROW(templates.Instantiate(address)) << address;
    }
}

TEST_F(KitPiecesTest, TheCostTurnsRedOnlyWhenThePlayerHoldsLess) {
    struct Case {
        double held;
        double cost;
        bool red;
    };
    CostButton& button = PlaceFor<CostButton>("UI/Kit/CostButton");
    // Read before the first SetCost, because a cost the player cannot pay recolours this text.
    const host::Color normal = button.AmountText().color;
    // The cases switch between payable and short on one button, so the red must also be undone.
    // 99.5 of 100 is short, which rounding the held amount up would hide, and 0 of 0 can be paid.
    for (const Case& c : {Case{100, 100, false}, Case{99, 100, true}, Case{101, 100, false}, Case{0, 0, false},
                          Case{99.5, 100, true}}) {
        button.SetCost("Money", c.cost, c.held);
        EXPECT_EQ(button.AmountText().color, c.red ? button.shortColor : normal) << c.held << " of " << c.cost;
        EXPECT_EQ(button.CanPay(), !c.red);
    }

    double held = 12000;
    // This overload takes a function for the held amount. 12345 prints as 12.3K, yet 12000 held is
    // compared with the full 12345. The Money icon from the earlier cases has to go off as Diamond
    // comes on.
    button.SetCost("Diamond", 12345, [&held] { return held; });
    EXPECT_EQ(button.AmountText().text, "12.3K");
    EXPECT_TRUE(button.GetNode().Find("Icons/Diamond")->ActiveSelf());
    EXPECT_FALSE(button.GetNode().Find("Icons/Money")->ActiveSelf());
    EXPECT_FALSE(button.CanPay());
    held = 12345;
    button.Refresh();
    EXPECT_TRUE(button.CanPay()) << "what the player holds is asked again";
    EXPECT_THROW(button.SetCost("Beans", 1, 1.0), std::invalid_argument);
}

TEST_F(KitPiecesTest, AProgressBarPrintsItsValueAndItsFillRunsToIt) {
    ProgressBar& bar = PlaceFor<ProgressBar>("UI/Kit/ProgressBar");
    host::Node& fill = *bar.GetNode().Find("Fill");
    bar.SetValue(30, 120);
    EXPECT_EQ(bar.Label(), "30/120");
    // The target is 30/120 = 0.25, but SetValue alone leaves the fill at 0. One step of 0.05 s
    // brings it to 0.1, and the ten steps after that are more than it needs, so it must stop at
    // 0.25 without running past.
    EXPECT_EQ(fill.rect.anchorMax.x, 0.0f) << "the fill moves, it does not jump";
    scene.Update(0.05f);
    EXPECT_NEAR(fill.rect.anchorMax.x, 0.1f, 1e-5f);
    Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 0.25f);
    bar.SetValue(500, 120);
    // Snap puts the fill on its target without a frame. 500/120 is above 4, so the ratio has to be
    // held to 1.
    bar.Snap();
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 1.0f) << "more than the max fills the bar, no more";

    struct Case {
        double value;
        double max;
        bool percent;
        const char* label;
    };
    // With a max of 0 the percent form gives 0% instead of dividing, while the plain form still
    // prints both numbers. 119 of 120 is about 99.2% and must not read as 100%.
    for (const Case& c : {Case{119, 120, true, "99%"}, Case{120, 120, true, "100%"}, Case{5, 0, true, "0%"},
                          Case{15000, 20000, false, "15K/20K"}, Case{5, 0, false, "5/0"}}) {
        EXPECT_EQ(ProgressBar::LabelOf(c.value, c.max, c.percent), c.label);
    }
    bar.SetValue(5, 0);
    EXPECT_EQ(bar.Target(), 0.0f) << "no max: an empty bar";
}

TEST_F(KitPiecesTest, ACountdownReadsAsAClockOrInDaysAndEndsOnce) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Part seconds round up, so 0.2 still reads as one second, and negative time reads as zero.
    // 754 is 12 * 60 + 34. The clock form lasts to 86399; from 86400, a full day, the text turns
    // to days and hours and drops the rest, here 59 seconds.
    for (const Case& c : {Case{0, "00:00:00"}, Case{-5, "00:00:00"}, Case{0.2, "00:00:01"}, Case{754, "00:12:34"},
                          Case{86399, "23:59:59"}, Case{86400, "1天0小时"}, Case{2 * 86400 + 3 * 3600 + 59, "2天3小时"}}) {
        EXPECT_EQ(CountdownText::Format(c.seconds), c.text) << c.seconds;
    }

    CountdownText& timer = PlaceFor<CountdownText>("UI/Kit/Countdown");
    const host::Text& text = *timer.GetNode().GetComponent<host::Text>();
    int ended = 0;
    timer.StartFor(1.0, [&ended] { ++ended; });
    // The text is right at once, before any frame has run.
    EXPECT_EQ(text.text, "00:00:01");
    // 30 steps of 0.05 s make 1.5 s, so frames go on after the end and would show a callback that
    // ran twice.
    Frames(30, 0.05f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(text.text, "00:00:00");

    double left = 3725;
    // Here the time left is asked from a function instead of counted down: 3725 s is 1 h, 2 min
    // and 5 s. Setting the local to 0 ends the timer within the next frames, and ended goes from 1
    // to 2.
    timer.Start([&left] { return left; }, [&ended] { ++ended; });
    EXPECT_EQ(text.text, "01:02:05");
    left = 0;
    Frames(3);
    EXPECT_EQ(ended, 2) << "once per start";
    EXPECT_FALSE(timer.Running());
}

TEST_F(KitPiecesTest, ABadgeShowsWhileItsConditionHoldsWithItsCount) {
    Badge& badge = PlaceFor<Badge>("UI/Kit/Badge");
    host::Node& count = *badge.GetNode().Find("Count");
    EXPECT_FALSE(badge.Shown()) << "hidden until told";
    int waiting = 3;
    // The condition returns a count: 0 hides the badge, 1 shows it without a number, and 3 shows
    // the number too.
    badge.SetCondition([&waiting] { return waiting; });
    EXPECT_TRUE(badge.Shown());
    EXPECT_TRUE(count.ActiveSelf());
    EXPECT_EQ(count.GetComponent<host::Text>()->text, "3");
    waiting = 1;
    badge.Refresh();
    EXPECT_TRUE(badge.Shown());
    EXPECT_FALSE(count.ActiveSelf()) << "one thing: a plain dot";
    waiting = 0;
    badge.Refresh();
    EXPECT_FALSE(badge.Shown());
    EXPECT_EQ(Badge::CountText(100), "99+");
}

TEST_F(KitPiecesTest, APadlockTakesTheTapsOfWhatItCoversUntilUnlocked) {
    host::Node& button = Place("UI/Kit/ButtonPrimary");
    host::Node& lock = button.AddChild(templates.Instantiate("UI/Kit/Padlock"));
    PadlockOverlay& padlock = *lock.GetComponent<PadlockOverlay>();
    int pressed = 0;
    int refused = 0;
    // The handle must stay in a local, since the listener is removed when its handle is destroyed.
    host::Subscription press = button.GetComponent<host::Button>()->onClick.Subscribe([&pressed] { ++pressed; });
    padlock.SetOnLockedTap([&refused] { ++refused; });

    padlock.Lock("通关1-5解锁");
    EXPECT_TRUE(padlock.IsLocked());
    EXPECT_EQ(lock.Find("Hint")->GetComponent<host::Text>()->text, "通关1-5解锁");
    // Both taps hit the same point, the centre of the button. While locked only the refusal
    // counts, and after Unlock only the press does.
    Tap(button);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(refused, 1);
    padlock.Unlock();
    Tap(button);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(refused, 1);
}

TEST_F(KitPiecesTest, TheChosenTabIsRaisedAndBrighterAndAChangeIsTold) {
    TabStrip& strip = PlaceFor<TabStrip>("UI/Kit/TabStrip");
    strip.SetTabs({"招募", "训练", "编队"});
    std::vector<int> told;
    host::Subscription listen = strip.onChanged.Subscribe([&told](int index) { told.push_back(index); });
    ASSERT_EQ(strip.TabCount(), 3u);
    EXPECT_EQ(strip.Current(), 0);
    // Node names count from one and indexes from zero, so Tab2 is index 1 and Tab3 is index 2.
    EXPECT_EQ(strip.GetNode().Find("Tab2/Label")->GetComponent<host::Text>()->text, "训练");

    scene.Update(1.0f / 60.0f);
    Tap(*strip.GetNode().Find("Tab3"));
    Tap(*strip.GetNode().Find("Tab3"));
    EXPECT_EQ(told, std::vector<int>{2}) << "a tap on the chosen tab changes nothing";
    // The unchosen tabs are checked as well, so a tab that stays raised after losing the choice is
    // caught.
    for (int i = 0; i < 3; ++i) {
        host::Node& tab = *strip.TabAt(i);
        const bool on = i == 2;
        EXPECT_EQ(tab.GetComponent<host::Image>()->color, on ? strip.onColor : strip.offColor) << i;
        EXPECT_EQ(tab.rect.localPosition.y, on ? strip.raise : 0.0f) << i;
    }
    // Index 7 is beyond the three tabs, so the call is ignored and not moved to the nearest tab.
    strip.Select(7);
    EXPECT_EQ(strip.Current(), 2);

    // The chosen index 2 does not exist in the shorter strip. SetTabs tells the listener nothing
    // about that: only the later tap on Tab2 adds the 1 to told.
    strip.SetTabs({"全部", "其他"});
    scene.Update(1.0f / 60.0f);
    EXPECT_EQ(strip.TabCount(), 2u);
    EXPECT_EQ(strip.GetNode().Find("Tab3"), nullptr);
    Tap(*strip.GetNode().Find("Tab2"));
    EXPECT_EQ(told, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace mg
