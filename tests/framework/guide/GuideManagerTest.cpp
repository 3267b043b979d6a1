// The tutorial's manager and its two overlays on the bundled screen root, with a few guide
// rows built here: when a trigger starts, waits or only runs its action, what is recorded,
// how a step finds its element, and what the overlays show and let through.
#include "rules/RulesWorld.h"

#include "config/guide/GuideConfig.h"
#include "framework/guide/GuideDialogueCpt.h"
#include "framework/guide/GuideManager.h"
#include "framework/guide/GuideOperationCpt.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/AddressManager.h"
#include "framework/ScreenRoot.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/TempAssets.h"
#include "host/ui/Toggle.h"
#include "state/PlayerPrefsManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mg {
namespace {

// One dialogue row as JSON text. `next` goes in without quotes, so pass a row id such as "2" or
// the word "null". The other texts are not escaped, so a quote or backslash in them would break
// the row.
std::string Line(int id, const char* next, const char* role, const char* name, const char* content, bool right) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Next": )" + next + R"(, "Role": ")" + role + R"(", "Name": {"key": "n", "text": ")" +
           name + R"("}, "Content": {"key": "c", "text": ")" + content + R"("}, "IsRight": )" + (right ? "true" : "false") + "}";
}

// One operation row as JSON text, with `next` unquoted as in Line. The defaults, an empty `sub`
// and index -1, leave the marker name as the only thing to match.
std::string Op(int id, const char* next, const char* node, const char* sub = "", int index = -1, const char* hint = "点这里") {
    return R"({"Id": )" + std::to_string(id) + R"(, "Next": )" + next + R"(, "Content": {"key": "o", "text": ")" + hint +
           R"("}, "ContentPos": {"x": 10.0, "y": 20.0}, "NodeName": ")" + node + R"(", "NodeSubIdentity": ")" + sub +
           R"(", "NodeIndexInList": )" + std::to_string(index) + "}";
}

// Guide 1 (recorded): two lines, then the operations "First" and "Second". Guide 2 (not
// recorded): an operation on a marker no screen has, then one line. Guide 3 runs before the
// fight of level 1001; its only line is silent.
cfg::fixture::FixtureDocs GuideDocs() {
    // The guide tables are set on top of the base rows. In a GuideList, Type 1 names a dialogue
    // row and Type 0 an operation row. An entry names only the first row of a chain and Next leads
    // to the rest, so guide 1 gets by with two entries for four steps.
    auto docs = test::BaseDocs();
    docs.Set("guide_tbguideconfig", test::Doc({
        R"({"Id": 1, "Trigger": {"$type": "GuideTriggerNone"}, "GuideList": [{"Type": 1, "Id": 1}, {"Type": 0, "Id": 1}], "NeedRecord": true})",
        R"({"Id": 2, "Trigger": {"$type": "GuideTriggerNone"}, "GuideList": [{"Type": 0, "Id": 3}, {"Type": 1, "Id": 3}], "NeedRecord": false})",
        R"({"Id": 3, "Trigger": {"$type": "GuideTriggerLevelBegin", "LevelId": 1001}, "GuideList": [{"Type": 1, "Id": 4}], "NeedRecord": true})",
    }));
    docs.Set("guide_tbguidedialogueconfig", test::Doc({
        Line(1, "2", "role_advisor", "鼠师爷", "老大好", false),
        Line(2, "null", "role_boss", "老大", "走着", true),
        Line(3, "null", "", "", "没有头像", false),
        Line(4, "null", "", "", "", false),
    }));
    docs.Set("guide_tbguideoperationconfig", test::Doc({
        Op(1, "2", "First"),
        Op(2, "null", "Second", "", -1, ""),
        Op(3, "null", "Nowhere"),
    }));
    return docs;
}

class GuideManagerTest : public ::testing::Test {
protected:
    test::RulesWorld world{GuideDocs()};
    testing_assets::TempAssets prefsFolder;
    // The order of these members matters: the screen root below holds pointers to the log, the
    // prefs and the audio device, so they have to be built before it and destroyed after it.
    PlayerPrefsManager prefs{prefsFolder.Root() / "prefs.json", world.log};
    host::SilentAudioDevice device;
    ScreenRoot ui{ScreenRoot::Options{host::Assets(MG_DEFAULT_ASSETS), &world.log, &prefs, &device,
                                      [](int) { return std::string(); }, "UI/UGUI", {}}};
    // Both main panel callbacks read this flag when they are called, so a test can change it in
    // the middle of a guide.
    bool onMainPanel = false;
    GuideManager* guide = nullptr;
    host::Node* screen = nullptr;
    // One entry per click that reached an element. The id is the number of children on the screen
    // node right after the element was added.
    std::vector<int> clicks;

    void SetUp() override {
        host::Node& ugui = *ui.Scene().Find("UGUI");
        // Test elements go under Panels, beside the Guide node that holds the overlays. An overlay
        // can therefore cover them as it would cover a real screen.
        screen = ugui.Find("Panels");
        GuideManager::Services services;
        services.tables = world.tables.get();
        services.main = &world.M();
        services.log = &world.log;
        services.onMainPanel = [this] { return onMainPanel; };
        services.mainOnTop = [this] { return onMainPanel; };
        services.portrait = [this](std::string_view role) -> std::optional<host::Sprite> {
            return ui.Addresses().GetSpriteAtlas("SpriteAtlas/CatRoleAtlas.spriteatlas")->GetSprite(role);
        };
        guide = &GuideManager::Install(*ugui.Find("Guide"), ugui, ui.Templates(), services);
    }
    // A tappable element on the screen with a marker, at `pos` (design units, bottom-left).
    host::Node& Element(const std::string& name, host::Vec2 pos, const std::string& sub = "", int index = -1) {
        host::Node& node = screen->AddChild(std::make_unique<host::Node>(name));
        // With anchors and pivot in the corner, `pos` is the bottom-left of the rectangle: {100,
        // 300} covers x 100 to 200 and y 300 to 360 in the parent.
        node.rect.anchorMin = node.rect.anchorMax = {0, 0};
        node.rect.pivot = {0, 0};
        node.rect.sizeDelta = {100, 60};
        node.rect.localPosition = pos;
        node.AddComponent<host::Image>();
        auto& button = node.AddComponent<host::Button>();
        const int id = int(screen->ChildCount());
        // The subscription is stored in the fixture, so it lasts as long as the test does.
        subs.push_back(button.onClick.Subscribe([this, id] { clicks.push_back(id); }));
        auto& marker = node.AddComponent<GuideNodeInfo>();
        marker.Name = name;
        marker.SubIdentity = sub;
        marker.IndexInList = index;
        return node;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) ui.Update(1.0f / 60.0f);
    }
    // Sends a press and a release into the scene's input instead of calling a button, so whatever
    // lies on top at that point decides who gets the tap.
    void TapAt(host::Vec2 p) {
        ui.Scene().Input().PointerDown(0, p);
        ui.Scene().Input().PointerUp(0, p);
    }
    // A tap where a player would: the middle of the node at `path` under the guide layer.
    void Tap(const std::string& path) {
        host::Node* node = ui.Scene().Find("UGUI/Guide/" + path);
        ASSERT_NE(node, nullptr) << path;
        // A hidden node still has a rectangle, and a tap there would hit something else. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(node->ActiveInHierarchy()) << path;
        TapAt(node->WorldRect().Center());
    }
    bool Logged(const std::string& line) const {
        const auto& lines = world.log.Lines();
        // Compares the whole text of a log line, so a message that merely contains `line` does not
        // count.
        return std::any_of(lines.begin(), lines.end(), [&](const host::LogLine& l) { return l.text == line; });
    }
    GuideDialogueCpt& Dialogue() { return *guide->dialogueCpt; }
    GuideOperationCpt& Operation() { return *guide->operationCpt; }
    std::vector<host::Subscription> subs;
};

TEST_F(GuideManagerTest, ASeenGuideOrOneWithoutARowOnlyRunsTheAction) {
    // Marks guide 1 as seen without running it, so the trigger has nothing left to show.
    world.M().HandleGuideDone(1);
    int ran = 0;
    guide->Trigger(1, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(guide->IsInGuide());

    guide->Trigger(99, [&] { ++ran; });
    // A missing row must not hold up the caller: the action runs even though an error is logged.
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(guide->IsInGuide());
    EXPECT_TRUE(Logged("Trigger Guide 99 Error! Config not found!"));
    EXPECT_FALSE(ui.Scene().Find("UGUI/Guide")->ActiveSelf());
}

TEST_F(GuideManagerTest, ARecordedGuideIsRecordedAtItsStart) {
    guide->Trigger(1);
    EXPECT_TRUE(guide->IsInGuide());
    // No line has been tapped yet, so the record does not depend on finishing. A player who leaves
    // halfway will not get this guide again.
    EXPECT_TRUE(world.M().IsGuideDone(1));
    EXPECT_TRUE(ui.Scene().Find("UGUI/Guide/GuideDialogueCpt")->ActiveInHierarchy());

    guide->Trigger(2);
    EXPECT_EQ(guide->Waiting(), 1u) << "guide 1 still runs";
}

TEST_F(GuideManagerTest, AnUnrecordedGuideRunsAgainAtItsNextTrigger) {
    guide->Trigger(2);
    // Operation 3 aims at a marker that is on no element here. One frame beyond the search limit
    // is enough for the guide to move on to its closing line.
    Frames(GuideOperationCpt::kLookFrames + 1);  // its operation finds nothing and is skipped
    Tap("GuideDialogueCpt/maskBtn");
    EXPECT_FALSE(guide->IsInGuide());
    EXPECT_FALSE(world.M().IsGuideDone(2));
    // Guide 2 has NeedRecord false, so the same trigger that would be skipped for a recorded guide
    // starts it afresh.
    guide->Trigger(2);
    EXPECT_TRUE(guide->IsInGuide());
}

TEST_F(GuideManagerTest, ATriggerDuringAGuideWaitsAndStartsWhenItEnds) {
    host::Node& first = Element("First", {100, 300});
    Element("Second", {400, 700});
    std::vector<std::string> order;
    guide->Trigger(1, [&] { order.push_back("guide 1 done"); });
    // Guide 1 is running, so guide 2 goes into the queue together with its action.
    guide->Trigger(2, [&] { order.push_back("guide 2 done"); });
    EXPECT_EQ(guide->CurrentGuide()->Id, 1);
    Frames(2);
    Tap("GuideDialogueCpt/maskBtn");
    EXPECT_EQ(Dialogue().Current()->Id, 2);
    Tap("GuideDialogueCpt/maskBtn");
    EXPECT_FALSE(Dialogue().GetNode().ActiveSelf());
    Frames(2);
    // The operation looks for its element during frames, hence the two frames before the target is
    // read.
    EXPECT_EQ(Operation().Target(), &first);
    Tap("GuideOperationCpt/tapBtn");
    Frames(2);
    // The tap on the hole did two things: it clicked the element below and moved the guide on to
    // operation 2.
    EXPECT_EQ(clicks.size(), 1u);
    Tap("GuideOperationCpt/tapBtn");
    ASSERT_EQ(clicks.size(), 2u);
    // No frame has run since the last tap, so that tap alone ended guide 1, ran its action and
    // started guide 2. The action of guide 2 is still held back.
    EXPECT_EQ(order, std::vector<std::string>{"guide 1 done"});
    ASSERT_TRUE(guide->IsInGuide());
    EXPECT_EQ(guide->CurrentGuide()->Id, 2);
    EXPECT_EQ(guide->Waiting(), 0u);
}

TEST_F(GuideManagerTest, AMissingTargetIsLoggedAndTheStepSkipped) {
    guide->Trigger(2);
    EXPECT_EQ(Operation().Current()->Id, 3);
    // Two frames short of the limit the search must still be silent. The three frames further down
    // take it to one past the limit.
    Frames(GuideOperationCpt::kLookFrames - 2);
    EXPECT_FALSE(Logged("NodePath cant found, operationId:3"));
    // While it looks, the whole screen is dark and takes no tap.
    EXPECT_FALSE(ui.Scene().Find("UGUI/Guide/GuideOperationCpt/tapBtn")->ActiveSelf());
    Frames(3);
    EXPECT_TRUE(Logged("NodePath cant found, operationId:3"));
    ASSERT_NE(Dialogue().Current(), nullptr);
    EXPECT_EQ(Dialogue().Current()->Id, 3);
    EXPECT_FALSE(Operation().GetNode().ActiveSelf());
}

TEST_F(GuideManagerTest, FindingATargetByNameIdentityAndIndex) {
    // Four rows share a name, as in a list, and differ in identity and index. Later children count
    // as later matches.
    host::Node& a = Element("Row", {0, 0}, "7", 0);
    host::Node& b = Element("Row", {0, 100}, "8", 1);
    host::Node& c = Element("Row", {0, 200}, "9", 2);
    host::Node& hidden = Element("Row", {0, 300}, "10", 3);
    hidden.SetActive(false);
    struct Case {
        const char* name;
        const char* sub;
        int index;
        host::Node* expected;
    };
    // With no identity and index -1 the name alone decides, and the last visible match wins: c,
    // because the row after it is hidden. Identity "8" or index 0 picks one row out of the list.
    // The hidden row is not found even by its exact identity "10", and an empty name matches
    // nothing.
    for (const Case& k : {Case{"Row", "", -1, &c}, Case{"Row", "8", -1, &b}, Case{"Row", "", 0, &a},
                          Case{"Row", "", 2, &c}, Case{"Row", "10", -1, nullptr}, Case{"Row", "5", 5, nullptr},
                          Case{"", "", -1, nullptr}, Case{"Other", "", -1, nullptr}}) {
        cfg::guide::GuideOperationConfig op;
        op.NodeName = k.name;
        op.NodeSubIdentity = k.sub;
        op.NodeIndexInList = k.index;
        EXPECT_EQ(guide->FindTarget(op), k.expected) << k.name << " / " << k.sub << " / " << k.index;
    }
    // A list row stamped again takes its new identity.
    GuideManager::SetGuideNodeInfo(a, "8", 5);
    cfg::guide::GuideOperationConfig op;
    op.NodeName = "Row";
    op.NodeSubIdentity = "8";
    EXPECT_EQ(guide->FindTarget(op), &b) << "the last match wins";
    op.NodeSubIdentity = "";
    op.NodeIndexInList = 5;
    EXPECT_EQ(guide->FindTarget(op), &a);
}

TEST_F(GuideManagerTest, OnlyATapOnTheHoleGetsThrough) {
    host::Node& first = Element("First", {100, 300});
    host::Node& beside = Element("Beside", {400, 300});
    Element("Second", {400, 700});
    guide->Trigger(1);
    // Two calls pass both lines without a tap, so the click list is still empty when the operation
    // starts.
    Dialogue().Next();
    Dialogue().Next();
    Frames(2);
    const host::Rect hole = ui.Scene().Find("UGUI/Guide/GuideOperationCpt/tapBtn")->WorldRect();
    EXPECT_EQ(hole, first.WorldRect());
    // One tap lands on a real button under the shade and one on an empty corner. Neither may click
    // anything or advance the step.
    TapAt(beside.WorldRect().Center());
    TapAt({5, 5});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Operation().Current()->Id, 1);
    // The hole follows its element when the screen moves it.
    first.rect.localPosition = {150, 320};
    // A single frame is enough, because the overlay places the hole again as frames run.
    Frames(1);
    EXPECT_EQ(ui.Scene().Find("UGUI/Guide/GuideOperationCpt/tapBtn")->WorldRect(), first.WorldRect());
    // Four shades leave exactly the hole uncovered.
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        const host::Rect shade = ui.Scene().Find(std::string("UGUI/Guide/GuideOperationCpt/maskImage/") + side)->WorldRect();
        EXPECT_FALSE(shade.Contains(first.WorldRect().Center())) << side;
    }
    TapAt(first.WorldRect().Center());
    // The shaded button stayed untouched and this tap went through, so the count is exactly one.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Operation().Current()->Id, 2);
}

TEST_F(GuideManagerTest, AnElementThatGoesIsLookedForAgain) {
    host::Node& first = Element("First", {100, 300});
    guide->Trigger(1);
    Dialogue().Next();
    Dialogue().Next();
    Frames(2);
    ASSERT_EQ(Operation().Target(), &first);
    first.Destroy();  // its page closed
    Frames(2);
    // The overlay has to let go of the destroyed node, and hides the tap button so that no hole
    // stays open where the element was.
    EXPECT_EQ(Operation().Target(), nullptr);
    EXPECT_FALSE(ui.Scene().Find("UGUI/Guide/GuideOperationCpt/tapBtn")->ActiveSelf());
    host::Node& again = Element("First", {300, 500});  // the page opened anew
    Frames(1);
    // The new node is a different object with the same marker name. The step finds it through the
    // marker, not through a remembered pointer.
    EXPECT_EQ(Operation().Target(), &again);
    EXPECT_EQ(ui.Scene().Find("UGUI/Guide/GuideOperationCpt/tapBtn")->WorldRect(), again.WorldRect());
}

TEST_F(GuideManagerTest, TheHintBoxStandsLowerOnTheMainPanelAndHidesWithoutText) {
    Element("First", {100, 300});
    Element("Second", {400, 700});
    guide->Trigger(1);
    Dialogue().Next();
    Dialogue().Next();
    // Set after the operation has begun: the box is placed by the state of the main panel in the
    // current frame, with anchor 0.2 on it and 0.5 elsewhere.
    onMainPanel = true;
    Frames(1);
    host::Node& hint = *ui.Scene().Find("UGUI/Guide/GuideOperationCpt/dialogue");
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_FLOAT_EQ(hint.rect.anchorMin.y, 0.2f);
    // This is ContentPos of the operation row, an offset from the anchor that stays the same when
    // the anchor changes.
    EXPECT_EQ(hint.rect.localPosition, (host::Vec2{10, 20}));
    EXPECT_EQ(hint.Find("dialogueText")->GetComponent<host::Text>()->text, "点这里");
    onMainPanel = false;
    Frames(1);
    EXPECT_FLOAT_EQ(hint.rect.anchorMin.y, 0.5f);
    // Advances without a pointer event. Operation 2 has an empty Content text, which is what hides
    // the box.
    Operation().TapTarget();
    Frames(1);
    EXPECT_FALSE(hint.ActiveSelf()) << "operation 2 has no hint";
}

TEST_F(GuideManagerTest, TheDialogueShowsTheSpeakerOnItsSide) {
    auto& root = *ui.Scene().Find("UGUI/Guide/GuideDialogueCpt");
    // Reads the node's own flag, so a node under a hidden parent can still count as active.
    auto active = [&](const char* path) { return root.Find(path)->ActiveSelf(); };
    auto text = [&](const char* path) { return root.Find(path)->GetComponent<host::Text>()->text; };
    guide->Trigger(1);
    EXPECT_TRUE(active("leftPos"));
    EXPECT_FALSE(active("rightPos"));
    EXPECT_TRUE(root.Find("leftPos")->GetComponent<host::Image>()->sprite.has_value());
    EXPECT_TRUE(active("contentBorder/leftNameRoot"));
    EXPECT_FALSE(active("contentBorder/rightNameRoot"));
    EXPECT_EQ(text("contentBorder/leftNameRoot/leftNameText"), "鼠师爷");
    EXPECT_EQ(text("contentBorder/contentText"), "老大好");
    Dialogue().Next();
    EXPECT_FALSE(active("leftPos"));
    EXPECT_TRUE(active("rightPos"));
    EXPECT_TRUE(active("contentBorder/rightNameRoot"));
    EXPECT_FALSE(active("contentBorder/leftNameRoot"));
    EXPECT_EQ(text("contentBorder/rightNameRoot/rightNameText"), "老大");
    // The left name is emptied when the speaker changes sides, so the previous speaker's name does
    // not linger in the hidden label.
    EXPECT_EQ(text("contentBorder/leftNameRoot/leftNameText"), "");

    // No portrait and no name: only the text; a silent line hides the text box too.
    world.M().HandleGuideDone(1);
    GuideDialogueCpt& d = Dialogue();
    // Starts directly at a row, outside the GuideList of guide 1, to see rows that guide does not
    // contain.
    d.StartDialogue(3);
    EXPECT_FALSE(active("leftPos"));
    EXPECT_FALSE(active("rightPos"));
    EXPECT_TRUE(active("contentBorder"));
    EXPECT_FALSE(active("contentBorder/leftNameRoot"));
    d.StartDialogue(4);
    EXPECT_FALSE(active("contentBorder"));
}

TEST_F(GuideManagerTest, TheLevelBeginGuideHoldsTheFightUntilItEnds) {
    EXPECT_EQ(guide->LevelBeginGuide(1001), std::optional<int32_t>(3));
    // A level without a guide gives an empty optional, so the caller can tell it from a guide id.
    EXPECT_EQ(guide->LevelBeginGuide(1002), std::nullopt);
    int fights = 0;
    guide->Trigger(3, [&] { ++fights; });
    EXPECT_EQ(fights, 0);
    Tap("GuideDialogueCpt/maskBtn");
    EXPECT_EQ(fights, 1);
    EXPECT_FALSE(guide->IsInGuide());
    // Guide 3 was recorded when it first started, so this time nothing stands between the trigger
    // and the action.
    guide->Trigger(3, [&] { ++fights; });
    EXPECT_EQ(fights, 2) << "seen: the fight starts at once";
}

TEST_F(GuideManagerTest, ALevelEndGuideWaitsForTheMainPanel) {
    onMainPanel = false;
    guide->TriggerOnMainPanel(2);
    EXPECT_FALSE(guide->IsInGuide());
    guide->MainShown();
    // MainShown is only an occasion to check again. While the panel is not on top, the guide stays
    // in the waiting list.
    EXPECT_FALSE(guide->IsInGuide()) << "the main panel is not on top yet";
    onMainPanel = true;
    guide->MainShown();
    EXPECT_TRUE(guide->IsInGuide());
    // A started guide leaves the list, so showing the main panel again does not start it a second
    // time.
    EXPECT_TRUE(guide->WaitingForMainPanel().empty());
}

TEST_F(GuideManagerTest, ASuspendedTutorialOnlyRunsTheActions) {
    guide->SetSuspended(true);
    int ran = 0;
    guide->Trigger(1, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(guide->IsInGuide());
    // A guide that was held back is not recorded, so it is not lost and can still be shown later.
    EXPECT_FALSE(world.M().IsGuideDone(1));
}

}  // namespace
}  // namespace mg
