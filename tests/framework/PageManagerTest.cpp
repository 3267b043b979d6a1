/*
 * Opens and closes pages through a PageManager on a small scene and checks the stacks, the node
 * tree and the exact order of page operations. Temporary templates yield pages that write into one
 * shared call list; a test usually sets the stage, empties the list with TakeCalls, acts, and
 * compares what was added. Frames moves time on so that animated pages can finish entering or
 * leaving. The last test stands apart and covers MonoSingle with a scene of its own.
 */
#include "TemplateWorld.h"
#include "framework/MonoSingle.h"
#include "framework/PageManager.h"
#include "host/Log.h"
#include "host/anim/AnimationPlayer.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/TempAssets.h"
#include "host/ui/TransparencyGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mg {
namespace {

// A page that writes every operation the manager calls into a shared log.
class RecPage final : public Page {
public:
    explicit RecPage(std::vector<std::string>* log) : log_(log) {}
    std::string_view TypeName() const override { return "RecPage"; }
    // Each override notes itself before calling the base, so an operation that triggers another is
    // listed first: Destroy on a page without clips gives "Destroy", then "DestroySelf".
    void Init() override { Note("Init"); Page::Init(); }
    void Destroy() override { Note("Destroy"); Page::Destroy(); }
    void DestroySelf() override { Note("DestroySelf"); Page::DestroySelf(); }
    void Open() override { Note("Open"); Page::Open(); }
    void PanelBacked() override { Note("PanelBacked"); Page::PanelBacked(); }
    void Close() override { Note("Close"); Page::Close(); }
    // Tests write a number here to tell a kept page from a newly made one, which starts at 0.
    int state = 0;  // what a screen would fill in

private:
    // Uses the page's id, so the manager has to assign the name before Init; otherwise the first
    // entry would not read "MainPanel.Init".
    void Note(const char* op) { log_->push_back(std::string(PageNameText(name)) + "." + op); }
    std::vector<std::string>* log_;
};

// Has no "Out" clip, so a page made from it is gone as soon as it is destroyed.
const char* kPlainPage = R"({"name": "P", "components": [{"type": "RecPage"}]})";
// Leaving takes 0.2 seconds here: the "Out" clip fades the page and its event at the end calls
// DestroySelf. Until then the page is off the stacks but its node still exists.
const char* kAnimatedPage = R"({"name": "P", "components": [{"type": "TransparencyGroup"}, {"type": "RecPage"},
  {"type": "AnimationPlayer", "clips": [
    {"name": "In", "tracks": [{"property": "alpha", "keys": [[0, 0], [0.2, 1]]}]},
    {"name": "Out", "tracks": [{"property": "alpha", "keys": [[0, 1], [0.2, 0]]}],
     "events": [{"time": 0.2, "name": "DestroySelf"}]}]}]})";

class PageManagerTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    host::Scene scene;
    std::vector<std::string> calls;
    // Several ids share one template, which shows that pages are told apart by id and not by path.
    // The last two rows are broken on purpose: "Missing" has no file, and "NoPage" has a template
    // without a page component.
    std::vector<PageConfig> rows = {
        {PageName::MainPanel, PageType::Panel, "Main", ""},
        {PageName::HeadQuartersPanel, PageType::Panel, "Animated", ""},
        {PageName::BusinessPanel, PageType::Panel, "Plain", ""},
        {PageName::ShopPop, PageType::Popup, "Plain", ""},
        {PageName::TaskPop, PageType::Popup, "Animated", ""},
        {PageName::GeneralConfirmPop, PageType::Tips, "Plain", ""},
        {PageName::SliderPop, PageType::Loading, "Plain", ""},
        {PageName::HangupPop, PageType::Popup, "Missing", ""},
        {PageName::SettingPop, PageType::Popup, "NoPage", ""},
    };
    PageManager* pm = nullptr;

    void SetUp() override {
        registry.Register("RecPage", [this](host::JsonFields&, host::TemplateContext&) -> host::ComponentMaker {
            // The maker captures the fixture, so every page made from a template writes into the
            // same call list.
            return [this] { return std::make_unique<RecPage>(&calls); };
        });
        files.Write("UI/Main.json", kPlainPage);
        files.Write("UI/Plain.json", kPlainPage);
        files.Write("UI/Animated.json", kAnimatedPage);
        files.Write("UI/NoPage.json", R"({"name": "NoPage"})");
        // The containers stand before the manager is made; it puts full screens under UGUI/Panels.
        host::Node& ugui = scene.Root().AddChild(std::make_unique<host::Node>("UGUI"));
        ugui.AddChild(std::make_unique<host::Node>("Panels"));
        ugui.AddChild(std::make_unique<host::Node>("Popups"));
        pm = MakeManager(rows);
    }

    PageManager* MakeManager(std::vector<PageConfig> configRows) {
        host::Node& holder = scene.Root().AddChild(std::make_unique<host::Node>("Holder"));
        // The holder node owns the manager, so the returned pointer is good only while the scene
        // keeps that node. The rows are copied into the loader, which lets a test pass a changed
        // list without altering the fixture's.
        return &holder.AddComponent<PageManager>(PageManager::Services{
            &scene, &templates, &log, [configRows] { return configRows; }});
    }

    RecPage* Open(PageName id) { return dynamic_cast<RecPage*>(pm->OpenPage(id)); }
    void Frames(int n) {
        // At 0.05 seconds a frame a 0.2 second clip needs four frames. The tests stop at three or
        // go to at least five, so float rounding at the exact end does not matter.
        for (int i = 0; i < n; ++i) scene.Update(0.05f);
    }
    // Returns the calls so far and leaves the list empty, so the next comparison sees only what
    // came after.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    size_t PopCount() const { return pm->PopStack().size(); }
};

TEST_F(PageManagerTest, CreationReadsTheRowsAndHidesThePopUpContainer) {
    EXPECT_EQ(pm->Configs().size(), rows.size());
    EXPECT_EQ(pm->PanelContainer(), scene.Find("UGUI/Panels"));
    EXPECT_FALSE(pm->PopContainer()->ActiveSelf());
    auto duplicate = rows;
    // The same id twice is refused when the manager is created, not when the page is first opened.
    duplicate.push_back(rows[0]);
    EXPECT_THROW(MakeManager(duplicate), PageConfigError);
}

TEST_F(PageManagerTest, OpeningAFullScreenMakesItCurrentAndLogsIt) {
    RecPage* main = Open(PageName::MainPanel);
    ASSERT_NE(main, nullptr);
    // The node is renamed after the page id; the template itself calls it "P".
    EXPECT_EQ(main->GetNode().Name(), "MainPanel");
    EXPECT_EQ(main->GetNode().Parent(), pm->PanelContainer());
    EXPECT_EQ(main->name, PageName::MainPanel);
    EXPECT_EQ(main->type, PageType::Panel);
    EXPECT_EQ(pm->CurrentPanel(), main);
    EXPECT_EQ(pm->PanelStack(), std::vector<Page*>{main});
    EXPECT_EQ(pm->GetPage(PageName::MainPanel), main);
    EXPECT_TRUE(log.Contains("记录页面MainPanel"));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"MainPanel.Init", "MainPanel.Open"}));
}

TEST_F(PageManagerTest, PopUpsStackAndPopBackUncoversTheOneBelow) {
    Open(PageName::MainPanel);
    RecPage* shop = Open(PageName::ShopPop);
    RecPage* task = Open(PageName::TaskPop);
    EXPECT_TRUE(pm->PopContainer()->ActiveSelf());
    EXPECT_EQ(pm->PopStack(), (std::vector<Page*>{shop, task}));
    TakeCalls();

    pm->PopBack();
    EXPECT_EQ(pm->PopStack(), std::vector<Page*>{shop});
    EXPECT_EQ(pm->GetPage(PageName::TaskPop), nullptr);
    // TaskPop is animated, so only Destroy is noted: its DestroySelf waits for the clip. The page
    // below is uncovered at once, without waiting for the animation.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TaskPop.Destroy", "ShopPop.PanelBacked"}));

    pm->PopBack();
    // ShopPop has no clip, so it is gone before the page below is told. With no pop-up left,
    // PanelBacked goes to the current full screen.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"ShopPop.Destroy", "ShopPop.DestroySelf", "MainPanel.PanelBacked"}));
    EXPECT_TRUE(pm->PopContainer()->ActiveSelf()) << "the container stays shown after the first pop-up";
}

TEST_F(PageManagerTest, OpeningAnOpenPopUpShowsItAgainWithoutASecondPage) {
    Open(PageName::MainPanel);
    RecPage* shop = Open(PageName::ShopPop);
    shop->state = 7;
    Open(PageName::TaskPop);
    TakeCalls();
    RecPage* again = Open(PageName::ShopPop);
    EXPECT_EQ(again, shop);
    EXPECT_EQ(again->state, 7);
    EXPECT_EQ(PopCount(), 2u);
    EXPECT_EQ(pm->PopStack().back()->name, PageName::TaskPop) << "it keeps its place on the stack";
    // Neither Init nor a change of order: ShopPop stays below TaskPop in the stack although it was
    // opened last.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"ShopPop.Open"});
}

TEST_F(PageManagerTest, TipsPagesGoOnThePopUpStackAndLoadingPagesAreNotShown) {
    Open(PageName::MainPanel);
    Page* confirm = pm->OpenPage(PageName::GeneralConfirmPop);
    EXPECT_EQ(pm->PopStack(), std::vector<Page*>{confirm});
    Page* loading = pm->OpenPage(PageName::SliderPop);
    // A loading page can be found by its id but is on neither stack, so PopBack and
    // BackToLastPanel do not reach it.
    EXPECT_EQ(pm->GetPage(PageName::SliderPop), loading);
    EXPECT_EQ(PopCount(), 1u);
    EXPECT_EQ(pm->PanelStack().size(), 1u);
}

TEST_F(PageManagerTest, AFullScreenOpenedOverPopUpsClosesThemThenHidesTheOldScreen) {
    RecPage* main = Open(PageName::MainPanel);
    Open(PageName::ShopPop);
    Open(PageName::GeneralConfirmPop);
    TakeCalls();
    RecPage* hq = Open(PageName::HeadQuartersPanel);
    // The new screen is made first, while everything else is still open. Then the pop-ups close
    // from the top down, each uncovering the one below and the last one the old screen. Only after
    // that is the old screen closed and the new one opened.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{
                               "HeadQuartersPanel.Init",
                               "GeneralConfirmPop.Destroy", "GeneralConfirmPop.DestroySelf", "ShopPop.PanelBacked",
                               "ShopPop.Destroy", "ShopPop.DestroySelf", "MainPanel.PanelBacked",
                               "MainPanel.Close", "HeadQuartersPanel.Open"}));
    EXPECT_TRUE(pm->PopStack().empty());
    EXPECT_EQ(pm->PanelStack(), (std::vector<Page*>{main, hq}));
    EXPECT_EQ(pm->CurrentPanel(), hq);
    EXPECT_FALSE(main->GetNode().ActiveSelf());
    EXPECT_EQ(pm->GetPage(PageName::MainPanel), main) << "hidden, still loaded";
}

TEST_F(PageManagerTest, BackingOutDestroysTheScreenAndReopeningMakesAFreshOne) {
    RecPage* main = Open(PageName::MainPanel);
    main->state = 3;
    RecPage* hq = Open(PageName::HeadQuartersPanel);
    hq->state = 5;
    // Half a second, enough for the "In" clip to end before the screen is sent away.
    Frames(10);
    TakeCalls();
    pm->BackToLastPanel();
    // The uncovered screen gets PanelBacked, not Open or Init, because it was only hidden and kept
    // its state.
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"HeadQuartersPanel.Destroy", "MainPanel.PanelBacked"}));
    EXPECT_EQ(pm->CurrentPanel(), main);
    EXPECT_TRUE(main->GetNode().ActiveSelf());
    EXPECT_EQ(main->state, 3) << "shown again as it was";
    EXPECT_EQ(pm->PanelStack(), std::vector<Page*>{main});
    Frames(10);  // the "Out" clip ends and the old page goes

    RecPage* again = Open(PageName::HeadQuartersPanel);
    EXPECT_EQ(again->state, 0);
    ASSERT_NE(again->Ani, nullptr);
    EXPECT_TRUE(again->Ani->IsPlaying("In"));
    // The main screen and the new page. A third child would mean that the old page had outlived
    // its "Out" clip.
    EXPECT_EQ(pm->PanelContainer()->ChildCount(), 2u);
}

TEST_F(PageManagerTest, PopBackWithNoPopUpOnlyUncoversTheScreen) {
    Open(PageName::MainPanel);
    TakeCalls();
    pm->PopBack();
    // An empty pop-up stack is no error: the current screen is told that it is uncovered, and
    // nothing is destroyed.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"MainPanel.PanelBacked"});
}

// A pop-up closing itself from under another, then opened again while it still plays its way
// out: the new one is a fresh page that stays, and the old one goes when its clip ends.
TEST_F(PageManagerTest, APopUpClosingItselfIsNotReusedAndUncoversTheTop) {
    Open(PageName::MainPanel);
    RecPage* task = Open(PageName::TaskPop);
    Frames(5);
    RecPage* shop = Open(PageName::ShopPop);
    TakeCalls();

    // TaskPop lies under ShopPop, so it is taken out of the middle of the stack and the page on
    // top stays where it is.
    pm->ClosePop(*task);
    EXPECT_EQ(pm->PopStack(), std::vector<Page*>{shop});
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"TaskPop.Destroy", "ShopPop.PanelBacked"}));
    // The token lets the test ask later whether the node is alive without touching the page
    // pointer, which dangles once the clip has ended.
    std::weak_ptr<void> oldAlive = task->GetNode().LifeToken();

    RecPage* again = Open(PageName::TaskPop);
    // The old page still exists at this point, so two different addresses really mean two pages.
    EXPECT_NE(again, task);
    EXPECT_EQ(pm->PopStack(), (std::vector<Page*>{shop, again}));
    Frames(10);
    EXPECT_TRUE(oldAlive.expired());
    // Both pages have the same id. When the old one finally goes, it must not take the new one's
    // entry with it.
    EXPECT_EQ(pm->GetPage(PageName::TaskPop), again);
    EXPECT_FALSE(again->GetNode().IsDestroyed());
}

TEST_F(PageManagerTest, APageWithoutOutGoesAtOnceOneWithOutWhenTheClipEnds) {
    Open(PageName::MainPanel);
    RecPage* shop = Open(PageName::ShopPop);
    std::weak_ptr<void> shopAlive = shop->GetNode().LifeToken();
    pm->PopBack();
    // Expired without a single frame, since there is no clip to wait for.
    EXPECT_TRUE(shopAlive.expired());

    RecPage* task = Open(PageName::TaskPop);
    Frames(5);  // "In" done
    std::weak_ptr<void> taskAlive = task->GetNode().LifeToken();
    pm->PopBack();
    EXPECT_FALSE(taskAlive.expired());
    EXPECT_FALSE(task->GetNode().GetComponent<host::TransparencyGroup>()->interactable) << "leaving pages take no taps";
    // Three frames make 0.15 seconds, short of the clip's 0.2, so the page is still there. Two
    // more make 0.25 and it is gone.
    Frames(3);
    EXPECT_FALSE(taskAlive.expired());
    Frames(2);
    EXPECT_TRUE(taskAlive.expired());
    EXPECT_EQ(pm->PopContainer()->ChildCount(), 0u);
}

TEST_F(PageManagerTest, PagesThatCannotBeMadeFailAndLeaveTheStacksAlone) {
    Page* main = pm->OpenPage(PageName::MainPanel);
    Page* shop = pm->OpenPage(PageName::ShopPop);
    struct Case {
        PageName id;
        const char* fragment;
    };
    // Each case fails at a later stage: no row for the id, a row whose template file is absent,
    // and a template that loads but holds no page component.
    const Case cases[] = {
        {PageName::TreasurePanel, "TreasurePanel (6) has no row"},
        {PageName::HangupPop, "UI/Missing"},
        {PageName::SettingPop, "has no page component"},
    };
    for (const Case& c : cases) {
        try {
            pm->OpenPage(c.id);
            ADD_FAILURE() << "no error for " << PageNameText(c.id);
        } catch (const PageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
        EXPECT_EQ(pm->PanelStack(), std::vector<Page*>{main});
        EXPECT_EQ(pm->PopStack(), std::vector<Page*>{shop});
        EXPECT_EQ(pm->GetPage(c.id), nullptr);
    }
    // Only ShopPop is left in the container, so the failed attempts added no stray node.
    EXPECT_EQ(pm->PopContainer()->ChildCount(), 1u);
}

TEST_F(PageManagerTest, TheBottomScreenHasNoWayBackAndReopeningTheCurrentScreenDoesNotStackIt) {
    Page* main = pm->OpenPage(PageName::MainPanel);
    pm->BackToLastPanel();
    EXPECT_EQ(pm->CurrentPanel(), main);
    // Going back from the bottom screen is logged and otherwise ignored, so there is always a
    // screen to show.
    EXPECT_TRUE(log.Contains("BackToLastPanel"));
    pm->OpenPage(PageName::MainPanel);
    EXPECT_EQ(pm->PanelStack(), std::vector<Page*>{main});
    EXPECT_TRUE(main->GetNode().ActiveSelf());

    // A screen deeper in the stack that is opened again moves to the top once.
    Page* business = pm->OpenPage(PageName::BusinessPanel);
    pm->OpenPage(PageName::HeadQuartersPanel);
    pm->OpenPage(PageName::BusinessPanel);
    // Before the last call the stack is main, business, headquarters; after it main, headquarters,
    // business. The size stays at 3 because the page is moved and not added again.
    ASSERT_EQ(pm->PanelStack().size(), 3u);
    EXPECT_EQ(pm->PanelStack().back(), business);
    EXPECT_EQ(std::count(pm->PanelStack().begin(), pm->PanelStack().end(), business), 1);
}

TEST_F(PageManagerTest, SetParentMakesTheElementFillItsContainer) {
    host::Node& container = *pm->PanelContainer();
    // An inset container makes the check strict: an element that filled the whole screen instead
    // of its parent would have a different rectangle.
    container.rect.anchorMin = {0.1f, 0.1f};
    container.rect.anchorMax = {0.9f, 0.9f};
    container.rect.sizeDelta = {-20, -20};
    auto element = std::make_unique<host::Node>("Login");
    // Offset, scale and size all start out wrong, so the match below holds only if SetParent
    // overwrites what the element brought along.
    element->rect.localPosition = {30, 40};
    element->rect.localScale = {2, 2};
    element->rect.sizeDelta = {10, 10};
    host::Node& placed = PageManager::SetParent(std::move(element), container);
    EXPECT_EQ(placed.Parent(), &container);
    EXPECT_EQ(placed.WorldRect(), container.WorldRect());
    EXPECT_EQ(placed.rect.localScale, (host::Vec2{1, 1}));
}

TEST(MonoSingleTest, LivesOnThePersistentRootAndIsGoneAfterQuitting) {
    struct Probe final : host::Component {
        std::string_view TypeName() const override { return "Probe"; }
        // The component reports its own end, which is how the singleton learns that its instance
        // is gone.
        void OnDestroy() override { MonoSingle<Probe>::OnDestroyed(this); }
    };
    host::Scene scene;
    MonoSingRoot::SetScene(&scene);
    // The state is static and outlives scenes, so it is cleared before use and again at the end.
    MonoSingle<Probe>::Reset();
    Probe* first = MonoSingle<Probe>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MonoSingle<Probe>::Instance(), first);
    host::Node* root = scene.Find(MonoSingRoot::kName);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->dontDestroyOnLoad);
    EXPECT_EQ(root->GetComponent<Probe>(), first);
    scene.UnloadNonPersistent();
    EXPECT_EQ(MonoSingle<Probe>::Instance(), first) << "it survives a scene change";

    root->Destroy();
    EXPECT_TRUE(MonoSingle<Probe>::IsQuitting());
    // After the root is destroyed Instance gives null and does not build a new object; code that
    // runs during shutdown has to expect that. Reset lifts this state again.
    EXPECT_EQ(MonoSingle<Probe>::Instance(), nullptr);
    MonoSingle<Probe>::Reset();
    // The scene is a local of this test, so the static pointer to it must be cleared before it
    // goes out of scope.
    MonoSingRoot::SetScene(nullptr);
}

}  // namespace
}  // namespace mg
