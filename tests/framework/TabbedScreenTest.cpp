/*
 * Runs a TabbedScreen against three tab templates written to a temporary assets folder. The
 * fixture registers the counting page type, then builds a toggle row with the second toggle on and
 * a content node that already has one child. The tests construct the screen, call Init, and from
 * then on steer it by clicking toggles. They read the result from the page pointers, the active
 * flags and the counters on the pages.
 */
#include "TemplateWorld.h"
#include "framework/TabbedScreen.h"
#include "host/ui/Node.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/TempAssets.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// A tab page that counts how it is filled and uncovered.
class CountingTab final : public TabPage {
public:
    // The same string registers the type in SetUp and stands as "type" in the templates, which is
    // how a template gets this page.
    std::string_view TypeName() const override { return "CountingTab"; }
    void ApplyInfo() override {
        ++applied;
        TabPage::ApplyInfo();
    }
    void PanelBacked() override {
        ++backed;
        TabPage::PanelBacked();
    }
    int applied = 0;
    int backed = 0;
};

class TabbedScreenTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    host::Node screen{"HeadQuartersPanel"};
    host::Node* toggles = nullptr;
    host::Node* content = nullptr;

    void SetUp() override {
        registry.RegisterSimple<CountingTab>("CountingTab");
        for (const char* tab : {"Team", "Training", "Recruit"}) {
            files.Write(std::string("UI/") + tab + "Root.json",
                        std::string(R"({"name": ")") + tab + R"(Root", "components": [{"type": "CountingTab"}]})");
        }
        toggles = &screen.AddChild(std::make_unique<host::Node>("Toggles"));
        toggles->AddComponent<host::ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            host::Node& n = toggles->AddChild(std::make_unique<host::Node>("Tab" + std::to_string(i + 1)));
            auto& t = n.AddComponent<host::Toggle>();
            t.SetGroup(toggles->GetComponent<host::ToggleGroup>());
            // Index 1 is tab 2, so opening on it shows that the toggle decides and not the order
            // of the tabs.
            if (i == 1) t.SetIsOnWithoutNotify(true);
        }
        content = &screen.AddChild(std::make_unique<host::Node>("Content"));
        // With a child already here, finding a new page at index 0 proves it was put in front and
        // not appended.
        content->AddChild(std::make_unique<host::Node>("Frame"));
    }
    // Takes tab numbers from 1, as Current and PageOf do; 0 would wrap to a huge child index.
    host::Toggle& Toggle(int index) { return *toggles->Child(size_t(index - 1))->GetComponent<host::Toggle>(); }
};

TEST_F(TabbedScreenTest, StartsOnTheToggleThatIsOnAndMakesTabsOnFirstUse) {
    TabbedScreen tabs(templates, *toggles, *content, {"UI/TeamRoot", "UI/TrainingRoot", "UI/RecruitRoot"});
    tabs.Init();
    EXPECT_EQ(tabs.Current(), 2);
    EXPECT_EQ(tabs.PageOf(1), nullptr);
    TabPage* training = tabs.PageOf(2);
    ASSERT_NE(training, nullptr);
    EXPECT_EQ(content->Child(0), &training->GetNode()) << "a new tab goes first in the content";
    EXPECT_TRUE(training->GetNode().ActiveSelf());

    Toggle(3).Click();
    EXPECT_EQ(tabs.Current(), 3);
    TabPage* recruit = tabs.PageOf(3);
    ASSERT_NE(recruit, nullptr);
    EXPECT_FALSE(training->GetNode().ActiveSelf());
    EXPECT_TRUE(recruit->GetNode().ActiveSelf());
    EXPECT_FALSE(Toggle(2).IsOn());

    Toggle(2).Click();
    EXPECT_EQ(tabs.PageOf(2), training) << "a tab page is made once and kept";
    // Once when Init opened the tab and once on the return to it: the page is kept but filled
    // again.
    EXPECT_EQ(static_cast<CountingTab*>(training)->applied, 2);
    // Frame plus the training and recruit pages; tab 1 was never opened, so it has none.
    EXPECT_EQ(content->ChildCount(), 3u);

    tabs.PanelBacked();
    EXPECT_EQ(static_cast<CountingTab*>(training)->backed, 1);
    EXPECT_EQ(static_cast<CountingTab*>(recruit)->backed, 0);
}

TEST_F(TabbedScreenTest, ToggleAndTemplateCountsMustMatch) {
    TabbedScreen tabs(templates, *toggles, *content, {"UI/TeamRoot"});
    // One template against three toggles. The mismatch is reported by Init, not by the
    // constructor, which stands outside the check.
    EXPECT_THROW(tabs.Init(), std::runtime_error);
}

}  // namespace
}  // namespace mg
