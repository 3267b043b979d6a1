/*
 * Checks the node tree: layout, lookup, component hooks, destruction and cloning. Most life tests
 * attach a component that writes each hook call into a shared list, then compare that list with
 * the expected order. Some tests use a bare root node, since layout against the screen and frame
 * updates need a scene but finding, enabling and cloning do not. Destruction is split in two: the
 * node leaves the tree at once, and its memory stays valid for code still running.
 */
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace host {
namespace {

// Records the hooks a node calls, in order.
class Recorder final : public Component {
public:
    // The list is borrowed, not owned. It has to outlive the node, because hooks may still write
    // to it while the tree is torn down; the tests therefore declare it first.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    std::string_view TypeName() const override { return "Recorder"; }
    // The copy writes to the same list, so a test can see the hooks of a clone as well.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(log_); }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void OnDisable() override { Add("OnDisable"); }
    void Start() override { Add("Start"); }
    void Update(const FrameTime&) override { Add("Update"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) { log_->push_back(GetNode().Name() + ":" + what); }
    std::vector<std::string>* log_;
};

// The parent owns the new node; the reference is valid as long as the parent keeps it.
Node& Child(Node& parent, const std::string& name) {
    return parent.AddChild(std::make_unique<Node>(name));
}

TEST(NodeLayout, AnchorsPivotSizeAndPosition) {
    Scene scene;
    struct Case {
        const char* what;
        RectTransform rect;
        Rect expected;
    };
    RectTransform centred;
    centred.sizeDelta = {100, 50};
    RectTransform stretched;
    stretched.Stretch();
    RectTransform topBar;
    topBar.anchorMin = {0, 1};
    topBar.anchorMax = {1, 1};
    topBar.pivot = {0.5f, 1};
    // With anchors at both sides, the size is added to the anchored width: 720 - 20 = 700. The
    // pivot is at the top, so the upper edge lies at 1280 - 10 = 1270 and the lower at 1270 - 80 =
    // 1190.
    topBar.sizeDelta = {-20, 80};
    topBar.localPosition = {0, -10};
    RectTransform cornerPivot;
    cornerPivot.anchorMin = cornerPivot.anchorMax = {0, 0};
    cornerPivot.pivot = {0, 0};
    cornerPivot.sizeDelta = {10, 10};
    cornerPivot.localPosition = {5, 7};
    const Case cases[] = {
        {"centred", centred, Rect{{310, 615}, {100, 50}}},
        {"stretched", stretched, Rect{{0, 0}, {720, 1280}}},
        {"top bar with margins", topBar, Rect{{10, 1190}, {700, 80}}},
        {"bottom-left pivot", cornerPivot, Rect{{5, 7}, {10, 10}}},
    };
    for (const Case& c : cases) {
        Node& n = Child(scene.Root(), c.what);
        n.rect = c.rect;
        EXPECT_EQ(n.WorldRect(), c.expected) << c.what;
    }
}

TEST(NodeLayout, ScaleAppliesAboutThePivotAndCarriesToChildren) {
    Scene scene;
    Node& panel = Child(scene.Root(), "Panel");
    panel.rect.sizeDelta = {200, 200};
    panel.rect.localScale = {0.5f, 0.5f};
    Node& inner = Child(panel, "Inner");
    inner.rect.Stretch();
    // Half of 200 is 100, shrunk towards the centred pivot at (360, 640), so the corner is at
    // (310, 590). The stretched child takes on the same rectangle through its parent's scale.
    EXPECT_EQ(panel.WorldRect(), (Rect{{310, 590}, {100, 100}}));
    EXPECT_EQ(inner.WorldRect(), panel.WorldRect());

    Node& dot = Child(inner, "Dot");
    // The setter has to undo the scale inherited from the panel, or reading the position back
    // would give another point.
    dot.SetWorldPosition({300, 500});
    EXPECT_FLOAT_EQ(dot.WorldPosition().x, 300);
    EXPECT_FLOAT_EQ(dot.WorldPosition().y, 500);
}

TEST(NodeFind, ByNameAndPathIncludingInactiveNodes) {
    Node root("Root");
    Node& down = Child(root, "DownRoot");
    down.SetActive(false);
    Node& slider = Child(down, "Slider");
    Child(root, "DownRootX");

    EXPECT_EQ(root.FindChild("DownRoot"), &down);
    EXPECT_EQ(root.Find("DownRoot/Slider"), &slider);
    // Two steps up from Slider: first DownRoot, then Root.
    EXPECT_EQ(slider.Find("../.."), &root);
    EXPECT_EQ(root.Find("DownRoot/Missing"), nullptr);
    EXPECT_EQ(root.FindDeep("Slider"), &slider);
    EXPECT_EQ(slider.Path(), "Root/DownRoot/Slider");
}

TEST(NodeLife, EnableAndDisableFollowTheHierarchy) {
    std::vector<std::string> log;
    Node root("Root");
    Node& a = Child(root, "A");
    Node& b = Child(a, "B");
    b.AddComponent<Recorder>(&log);
    // Adding a component to an active node runs both hooks right away, without waiting for an
    // update.
    EXPECT_EQ(log, (std::vector<std::string>{"B:Awake", "B:OnEnable"}));
    log.clear();

    a.SetActive(false);
    EXPECT_FALSE(b.ActiveInHierarchy());
    b.SetActive(false);  // already inactive through A: nothing more to say
    // A is active again but B has its own flag off, so nothing is logged until B itself is
    // switched on in the next line.
    a.SetActive(true);
    b.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"B:OnDisable", "B:OnEnable"}));
}

TEST(NodeLife, DestroyFromAHandlerIsDeferredAndRunsOnDestroyOnce) {
    std::vector<std::string> log;
    Scene scene;
    Node& page = Child(scene.Root(), "Page");
    page.AddComponent<Recorder>(&log);
    auto& button = Child(page, "Close").AddComponent<Button>();
    std::weak_ptr<void> token = page.LifeToken();
    bool stillReadable = false;
    auto sub = button.onClick.Subscribe([&] {
        // This destroys the page that holds the very button whose click is running, so freeing the
        // memory at once would pull it away under the handler.
        page.Destroy();
        // The page left the tree but its memory is still there for code on the stack.
        stillReadable = button.GetNode().Name() == "Close";
    });
    button.Click();
    EXPECT_TRUE(stillReadable);
    // The token expires with the call to Destroy and not with the release of the memory, so
    // holders learn early that the page is gone.
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(scene.Find("Page"), nullptr);
    // A second call before the next update must do nothing, which the count of one OnDestroy
    // confirms.
    page.Destroy();
    scene.Update(0.016f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Page:OnDestroy"), 1);
    // The page left the tree before the first update, so it never gets one.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Page:Update"), 0);
}

TEST(NodeLife, UpdateStartsComponentsAndSkipsInactiveNodes) {
    std::vector<std::string> log;
    Scene scene;
    Child(scene.Root(), "On").AddComponent<Recorder>(&log);
    Node& off = Child(scene.Root(), "Off");
    off.AddComponent<Recorder>(&log);
    off.SetActive(false);
    // Drops the entries from adding and switching off the nodes, leaving just what the two updates
    // cause.
    log.clear();
    scene.Update(0.1f);
    scene.Update(0.1f);
    // Start comes once, before the first Update of the component. The inactive node gets neither.
    EXPECT_EQ(log, (std::vector<std::string>{"On:Start", "On:Update", "On:Update"}));
    EXPECT_NEAR(scene.Time().time, 0.2, 1e-6);
    EXPECT_EQ(scene.Time().frameCount, 2u);
}

TEST(NodeClone, CopiesSettingsButNotHandlers) {
    std::vector<std::string> log;
    Node original("Row");
    original.rect.sizeDelta = {40, 30};
    auto& button = original.AddComponent<Button>();
    button.interactable = false;
    int clicks = 0;
    button.onClick.SubscribeForever([&] { ++clicks; });
    Child(original, "Label").AddComponent<Recorder>(&log);
    log.clear();

    std::unique_ptr<Node> copy = original.Clone();
    EXPECT_EQ(copy->rect.sizeDelta, original.rect.sizeDelta);
    auto* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->interactable);
    // Switched on so that a disabled button cannot be the reason why the click is not counted.
    copied->interactable = true;
    copied->Click();
    EXPECT_EQ(clicks, 0);
    // The cloned child has already gone through both hooks when Clone returns, though the copy is
    // not attached to any scene.
    EXPECT_EQ(log, (std::vector<std::string>{"Label:Awake", "Label:OnEnable"}));
}

}  // namespace
}  // namespace host
