// Taps and typing by scene path act as a finger does: they reach a button, a tab that is
// already on and an input field, and are stopped by a cover above them.
#include "app/SceneActions.h"
#include "framework/TemplateWorld.h"
#include "host/ui/InputField.h"
#include "host/ui/Scene.h"
#include "host/ui/Toggle.h"

#include <gtest/gtest.h>

namespace mg::app {
namespace {

// Checks that ClickNode and TypeInto find a control by its scene path and report whether it took
// the action. The fixture builds a new scene from this JSON for each test: two tabs in one group,
// a button, an input field and a cover stretched over them all. The cover is the last child and
// starts inactive, so the first test reaches every control and the second switches it on to block
// them.
const char* kScreen = R"({"name": "Screen", "rect": {"anchor": "stretch"}, "children": [
  {"name": "Tabs", "rect": {"anchor": "top", "size": [400, 100], "pos": [0, -50]},
   "components": [{"type": "ToggleGroup", "allowSwitchOff": false}], "children": [
    {"name": "A", "rect": {"anchor": "left", "size": [180, 100]},
     "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": ".."}]},
    {"name": "B", "rect": {"anchor": "right", "size": [180, 100]},
     "components": [{"type": "Image"}, {"type": "Toggle", "group": ".."}]}]},
  {"name": "Ok", "rect": {"anchor": "center", "size": [200, 80]}, "components": [{"type": "Image"}, {"type": "Button"}]},
  {"name": "Field", "rect": {"anchor": "bottom", "size": [300, 80], "pos": [0, 100]},
   "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Text"}],
   "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
  {"name": "Cover", "active": false, "rect": {"anchor": "stretch"}, "components": [{"type": "Image"}]}]})";

// TemplateWorld supplies the files and templates used in SetUp. The screen pointer refers to a
// node inside the scene, so it is good only as long as the scene is.
class SceneActionsTest : public ::testing::Test, protected mg::test::TemplateWorld {
protected:
    host::Scene scene;
    host::Node* screen = nullptr;

    void SetUp() override {
        // The template has to be written before Instantiate asks for it by the same path without
        // the extension.
        files.Write("UI/Screen.json", kScreen);
        screen = &scene.Root().AddChild(templates.Instantiate("UI/Screen"));
        scene.Update(1.0f / 60.0f);
    }
    // The name must be A or B, since the results of Find and GetComponent are used without a
    // check.
    host::Toggle& Tab(const char* name) { return *screen->Find(std::string("Tabs/") + name)->GetComponent<host::Toggle>(); }
};

TEST_F(SceneActionsTest, TapsReachButtonsTabsAndFields) {
    EXPECT_TRUE(ClickNode(scene, "Screen/Tabs/A")) << "a tab already on still takes the tap";
    EXPECT_TRUE(Tab("A").IsOn());
    // The group does not allow all tabs off, and turning B on is what turns A off.
    EXPECT_TRUE(ClickNode(scene, "Screen/Tabs/B"));
    EXPECT_TRUE(Tab("B").IsOn());
    EXPECT_FALSE(Tab("A").IsOn());
    EXPECT_TRUE(ClickNode(scene, "Screen/Ok"));
    EXPECT_TRUE(TypeInto(scene, "Screen/Field", "MG2026"));
    EXPECT_EQ(screen->Find("Field")->GetComponent<host::InputField>()->GetText(), "MG2026");
    EXPECT_FALSE(ClickNode(scene, "Screen/Nowhere"));
    EXPECT_FALSE(ClickNode(scene, "Screen/Field/Text")) << "a text is not a control";
}

TEST_F(SceneActionsTest, ACoverAboveStopsTapsAndTyping) {
    screen->Find("Cover")->SetActive(true);
    EXPECT_FALSE(ClickNode(scene, "Screen/Ok"));
    EXPECT_FALSE(ClickNode(scene, "Screen/Tabs/A"));
    EXPECT_FALSE(ClickNode(scene, "Screen/Tabs/B"));
    // A returned false alone would not show that the tap had no effect, so the tab's state is
    // checked too; B starts off and must still be off.
    EXPECT_FALSE(Tab("B").IsOn());
    EXPECT_FALSE(TypeInto(scene, "Screen/Field", "MG2026"));
    EXPECT_EQ(screen->Find("Field")->GetComponent<host::InputField>()->GetText(), "");
}

}  // namespace
}  // namespace mg::app
