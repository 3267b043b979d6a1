/*
 * Sends made-up pointer and text events through a scene's Input() and checks which control reacts
 * and what state it ends in. The fixture stacks two buttons at one point and counts clicks through
 * subscriptions, so its tests tell the receiver of a tap from the counters. The tests for sliders
 * and text fields build their own scene and read back both the control's value and the child nodes
 * it drives. The toggle group test needs no scene, since it calls Click() directly. Within a test
 * the steps build on one another: counters and offsets carry over from one tap to the next.
 */
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Scene.h"
#include "host/ui/ScrollList.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/TransparencyGroup.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// A scene with a panel button under a pop-up that has a full-screen backdrop and its own
// button; both buttons are at the centre.
class PointerInputTest : public ::testing::Test {
protected:
    // Must stay the first member: the node and button references below are initialised from it in
    // declaration order. Pop is added to the root after Panel, which puts it on top.
    Scene scene;
    Node& panel = Add(scene.Root(), "Panel", true);
    Button& panelButton = AddButton(panel, "Go", {360, 640});
    Node& pop = Add(scene.Root(), "Pop", true);
    Button& popButton = AddButton(pop, "Ok", {360, 640});
    int panelClicks = 0;
    int popClicks = 0;
    // Declared after the counters and the scene, so both subscriptions are destroyed before the
    // things their callbacks touch.
    Subscription s1 = panelButton.onClick.Subscribe([this] { ++panelClicks; });
    Subscription s2 = popButton.onClick.Subscribe([this] { ++popClicks; });

    static Node& Add(Node& parent, const std::string& name, bool stretch) {
        Node& n = parent.AddChild(std::make_unique<Node>(name));
        if (stretch) n.rect.Stretch();
        return n;
    }
    static Button& AddButton(Node& parent, const std::string& name, Vec2 centre) {
        Node& n = Add(parent, name, false);
        // With both anchors at the parent's corner, localPosition is measured from that corner.
        // Under a stretched parent it therefore equals the scene coordinates that Tap() takes.
        n.rect.anchorMin = n.rect.anchorMax = {0, 0};
        n.rect.localPosition = centre;
        n.rect.sizeDelta = {200, 80};
        n.AddComponent<Image>();
        return n.AddComponent<Button>();
    }
    void Tap(Vec2 p) {
        scene.Input().PointerDown(0, p);
        scene.Input().PointerUp(0, p);
    }
};

TEST_F(PointerInputTest, TheTopmostActiveButtonGetsTheClick) {
    Tap({360, 640});
    EXPECT_EQ(popClicks, 1);
    EXPECT_EQ(panelClicks, 0);
    pop.SetActive(false);
    Tap({360, 640});
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(PointerInputTest, ABackdropImageStopsTapsReachingTheScreenBelow) {
    pop.AddComponent<Image>().color = Color{0, 0, 0, 0.5f};
    Tap({100, 100});
    EXPECT_EQ(panelClicks + popClicks, 0);
    // With the backdrop out of hit testing and the pop-up's own button inactive, nothing of Pop is
    // left at the centre, so this tap falls through to the panel button. The earlier tap counted
    // nothing, so the total of 1 comes from this one.
    pop.GetComponent<Image>()->raycastTarget = false;
    popButton.GetNode().SetActive(false);
    Tap({360, 640});
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(PointerInputTest, TransparencyGroupsCanPassTheTapOnOrRefuseIt) {
    auto& group = pop.AddComponent<TransparencyGroup>();
    group.interactable = false;
    Tap({360, 640});
    EXPECT_EQ(panelClicks + popClicks, 0) << "a non-interactable group blocks but does not click";
    // The two flags differ: interactable = false still lets the group catch the tap, while
    // blocksRaycasts = false takes it out of the way so that the panel button below gets it.
    group.blocksRaycasts = false;
    Tap({360, 640});
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(popClicks, 0);
}

TEST_F(PointerInputTest, AClickNeedsTheReleaseOnTheSameButton) {
    scene.Input().PointerDown(0, {360, 640});
    // The release lands far from the button. It must give no click, yet still end the pressed
    // state.
    scene.Input().PointerUp(0, {10, 10});
    EXPECT_EQ(popClicks, 0);
    EXPECT_FALSE(popButton.IsPressed());
}

TEST_F(PointerInputTest, ADragInAScrollListIsNotAClick) {
    pop.SetActive(false);
    Node& view = Add(scene.Root(), "List", false);
    view.rect.anchorMin = view.rect.anchorMax = {0, 0};
    view.rect.localPosition = {360, 640};
    view.rect.sizeDelta = {300, 200};
    auto& list = view.AddComponent<ScrollList>();
    Node& content = Add(view, "Content", false);
    // Content hangs from the top edge of the view and takes its width, with a height of 1000. The
    // view shows 200 of that, so the largest offset is 1000 - 200 = 800.
    content.rect.anchorMin = {0, 1};
    content.rect.anchorMax = {1, 1};
    content.rect.pivot = {0.5f, 1};
    content.rect.sizeDelta = {0, 1000};
    Button& row = AddButton(content, "Row", {0, 0});
    row.GetNode().rect.anchorMin = row.GetNode().rect.anchorMax = {0.5f, 1};
    row.GetNode().rect.localPosition = {0, -100};
    Button& hidden = AddButton(content, "Row2", {0, 0});
    hidden.GetNode().rect.anchorMin = hidden.GetNode().rect.anchorMax = {0.5f, 1};
    // Row2 lies 400 below the top of the content, outside the 200-high window until the list is
    // scrolled.
    hidden.GetNode().rect.localPosition = {0, -400};
    int rowClicks = 0;
    auto s = row.onClick.Subscribe([&] { ++rowClicks; });
    auto s2 = hidden.onClick.Subscribe([&] { ++rowClicks; });

    // Read before the drag, because scrolling moves the row. The content follows the pointer up by
    // 50, so the release is over the row again and only the drag can explain the missing click.
    Vec2 onRow = row.GetNode().WorldPosition();
    scene.Input().PointerDown(0, onRow);
    scene.Input().PointerMove(0, onRow + Vec2{0, 50});
    scene.Input().PointerUp(0, onRow + Vec2{0, 50});
    EXPECT_EQ(rowClicks, 0);
    EXPECT_FLOAT_EQ(list.Offset(), 50);
    list.SetOffset(5000);
    EXPECT_FLOAT_EQ(list.Offset(), 800) << "the content stops at its end";

    // Rows outside the window cannot be tapped where they would be.
    list.SetOffset(0);
    Tap(hidden.GetNode().WorldPosition());
    EXPECT_EQ(rowClicks, 0);
    // At offset 300 Row2 is 400 - 300 = 100 below the window's top, halfway down. WorldPosition()
    // has to be asked again, since the offset changed it.
    list.SetOffset(300);
    Tap(hidden.GetNode().WorldPosition());
    EXPECT_EQ(rowClicks, 1);
}

TEST(ToggleGroupTest, OneOnAtATimeAndTheOnOneCannotBeClickedOff) {
    Node root("Root");
    auto& group = root.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    std::vector<Subscription> connections;
    for (int i = 0; i < 3; ++i) {
        Node& n = root.AddChild(std::make_unique<Node>("T" + std::to_string(i)));
        Toggle& t = n.AddComponent<Toggle>();
        t.SetGroup(&group);
        connections.push_back(t.onValueChanged.Subscribe([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->Click();
    toggles[2]->Click();
    // The first toggle goes on, then clicking the third turns the first off before reporting
    // itself on. The second click on the third toggle leaves no entry, because the group doesn't
    // yet allow switching off.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    group.allowSwitchOff = true;
    toggles[2]->Click();
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST(SliderTest, FollowsThePointerAndShowsItsValue) {
    Scene scene;
    Node& n = scene.Root().AddChild(std::make_unique<Node>("Slider"));
    n.rect.anchorMin = n.rect.anchorMax = {0, 0};
    // With the pivot at the corner the slider spans x from 100 to 500, so a pointer at x = 400
    // gives (400 - 100) / 400 = 0.75.
    n.rect.pivot = {0, 0};
    n.rect.localPosition = {100, 100};
    n.rect.sizeDelta = {400, 40};
    Node& fill = n.AddChild(std::make_unique<Node>("Fill"));
    fill.rect.Stretch();
    auto& slider = n.AddComponent<Slider>();
    slider.fill = "Fill";
    // Starts outside the slider's 0 to 1 range, so a callback that never ran can't pass for a
    // value.
    float heard = -1;
    auto c = slider.onValueChanged.Subscribe([&](float v) { heard = v; });
    scene.Input().PointerDown(0, {200, 120});
    scene.Input().PointerMove(0, {400, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(heard, 0.75f);
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 0.75f);
    // The pointer is still down, so the slider keeps following it beyond its right edge, and the
    // value stops at 1.
    scene.Input().PointerMove(0, {900, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST(InputFieldTest, TapFocusesAndTypedTextRespectsTypeAndLimit) {
    Scene scene;
    Node& n = scene.Root().AddChild(std::make_unique<Node>("Code"));
    n.rect.Stretch();
    Node& shown = n.AddChild(std::make_unique<Node>("Text"));
    auto& label = shown.AddComponent<Text>();
    Node& hint = n.AddChild(std::make_unique<Node>("Placeholder"));
    auto& field = n.AddComponent<InputField>();
    field.textComponent = "Text";
    field.placeholder = "Placeholder";
    field.characterLimit = 8;
    field.contentType = InputContentType::Alphanumeric;
    std::vector<bool> focus;
    auto f = scene.Input().onTextFocus.Subscribe([&](bool on) { focus.push_back(on); });
    std::string ended;
    auto e = field.onEndEdit.Subscribe([&](const std::string& s) { ended = s; });

    // Nothing has focus yet, so typed text must be dropped.
    scene.Input().TextInput("ignored");
    EXPECT_EQ(field.GetText(), "");
    scene.Input().PointerDown(0, {360, 640});
    scene.Input().PointerUp(0, {360, 640});
    ASSERT_TRUE(field.IsFocused());
    // The hyphen, the space and the two Chinese characters are filtered out, leaving abc123456789,
    // which the limit of 8 cuts to abc12345.
    scene.Input().TextInput("ab-c 礼包123456789");
    EXPECT_EQ(field.GetText(), "abc12345");
    scene.Input().Backspace();
    EXPECT_EQ(field.GetText(), "abc1234");
    // The trailing bar is the caret. It is in the label alone, not in GetText(), and goes away
    // when Submit() ends the edit.
    EXPECT_EQ(label.text, "abc1234|");
    EXPECT_FALSE(hint.ActiveSelf());
    scene.Input().Submit();
    EXPECT_EQ(ended, "abc1234");
    EXPECT_EQ(label.text, "abc1234");
    EXPECT_EQ(focus, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace host
