/*
 * Builds node trees from JSON templates and checks the nodes, their components and the errors for
 * broken documents. Each test writes its documents into a temporary folder and then instantiates
 * them by address through one TemplateLibrary, which gets its sprites from a shared
 * SpriteSheetLibrary. Template addresses leave out the .json ending, while sheets and animation
 * clips are addressed by their full file name. Files must be written before the call that needs
 * them.
 */
#include "host/anim/AnimationPlayer.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "host/ui/TempAssets.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// The library is built from the three members above it, so it has to be declared last; it is also
// destroyed first, and the temporary folder last.
class TemplateLibraryTest : public ::testing::Test {
protected:
    testing_assets::TempAssets files;
    Assets assets = files.Assets();
    ComponentRegistry registry;
    SpriteSheetLibrary sheets{assets};
    TemplateLibrary library{assets, registry, sheets};

    // The message of the TemplateError that instantiating `address` throws.
    std::string ErrorOf(const std::string& address) {
        // Catches TemplateError alone. Any other exception leaves the helper and fails the test,
        // so the error's type is checked along with its text.
        try {
            library.Instantiate(address);
        } catch (const TemplateError& e) {
            return e.what();
        }
        return "(no error)";
    }
};

// Close carries no active flag of its own; its parent DownRoot is the inactive one. Its Image
// refers to a sheet, so tests using this template also write kSheet.
const char* kPanel = R"({
  "name": "ShopPop",
  "rect": {"anchor": "stretch"},
  "components": [{"type": "Image", "color": "#00000080"}],
  "children": [
    {"name": "Title", "rect": {"anchor": "top", "size": [400, 60], "pos": [0, -20]},
     "components": [{"type": "Text", "text": "商店", "size": 36, "color": "#FFD700", "align": "left"}]},
    {"name": "DownRoot", "active": false, "children": [
      {"name": "Close", "components": [{"type": "Image", "sheet": "Sprites/Ui.spriteatlas", "sprite": "Btn"},
                                       {"type": "Button"}]}
    ]}
  ]
})";

// Describes a picture that no test writes: filling in the sprite's frame and border takes only
// this document.
const char* kSheet = R"({"image": "Sprites/Ui.png", "sprites": {"Btn": {"rect": [0, 0, 16, 8], "border": [2, 2, 2, 2]}}})";

TEST_F(TemplateLibraryTest, BuildsTheTreeWithItsComponents) {
    files.Write("UI/ShopPop.json", kPanel);
    files.Write("Sprites/Ui.spriteatlas", kSheet);
    std::unique_ptr<Node> pop = library.Instantiate("UI/ShopPop");

    EXPECT_EQ(pop->Name(), "ShopPop");
    // The "stretch" anchor puts anchorMax at the parent's far corner.
    EXPECT_EQ(pop->rect.anchorMax, (Vec2{1, 1}));
    auto* title = pop->Find("Title")->GetComponent<Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "商店");
    EXPECT_FLOAT_EQ(title->fontSize, 36);
    EXPECT_EQ(title->alignment, HAlign::Left);
    EXPECT_EQ(title->color, *Color::FromHex("#FFD700"));
    // Find() takes a path of names and also reaches nodes below an inactive parent. Close then
    // counts as inactive in the hierarchy because of DownRoot.
    Node* close = pop->Find("DownRoot/Close");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->ActiveInHierarchy());
    ASSERT_TRUE(close->GetComponent<Image>()->sprite.has_value());
    EXPECT_EQ(close->GetComponent<Image>()->sprite->frame.borderLeft, 2);
    EXPECT_NE(close->GetComponent<Button>(), nullptr);
}

TEST_F(TemplateLibraryTest, InstancesAreIndependentAndTheDocumentIsReadOnce) {
    files.Write("UI/ShopPop.json", kPanel);
    files.Write("Sprites/Ui.spriteatlas", kSheet);
    auto a = library.Instantiate("UI/ShopPop");
    auto b = library.Instantiate("UI/ShopPop");
    // Changing one instance must reach neither the other instance nor the template they were both
    // built from.
    a->Find("Title")->GetComponent<Text>()->text = "changed";
    EXPECT_EQ(b->Find("Title")->GetComponent<Text>()->text, "商店");
    // Two instances, one read. The sprite sheet's document isn't part of this count.
    EXPECT_EQ(library.DocumentsRead(), 1u);
}

TEST_F(TemplateLibraryTest, IncludesAnotherTemplateWithOverrides) {
    files.Write("UI/Common/Btn.json", R"({"name": "Btn", "rect": {"size": [100, 40]},
        "components": [{"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]})");
    files.Write("UI/Dialog.json", R"({"name": "Dialog", "children": [
        {"include": "UI/Common/Btn", "name": "Ok", "rect": {"pos": [0, -50]}},
        {"include": "UI/Common/Btn"}]})");
    auto dialog = library.Instantiate("UI/Dialog");
    Node* ok = dialog->Find("Ok");
    ASSERT_NE(ok, nullptr);
    // The rects are merged key by key: the size comes from the included template and the position
    // from the including one. Had the override replaced the whole rect, the size of 100 by 40
    // would be lost.
    EXPECT_EQ(ok->rect.sizeDelta, (Vec2{100, 40}));
    EXPECT_EQ(ok->rect.localPosition, (Vec2{0, -50}));
    EXPECT_NE(ok->Find("Label"), nullptr);
    // The second include gives no name, so it keeps the one from its template.
    EXPECT_NE(dialog->Find("Btn"), nullptr);
}

TEST_F(TemplateLibraryTest, TogglesJoinTheirGroupInEachInstance) {
    files.Write("UI/Tabs.json", R"({"name": "Tabs", "components": [{"type": "ToggleGroup"}], "children": [
        {"name": "T1", "components": [{"type": "Image"}, {"type": "Toggle", "group": "..", "isOn": true}]},
        {"name": "T2", "components": [{"type": "Image"}, {"type": "Toggle", "group": ".."}]}]})");
    auto a = library.Instantiate("UI/Tabs");
    auto b = library.Instantiate("UI/Tabs");
    // The group path \"..\" leads from each toggle to its parent within the same instance. Two
    // toggles per group, not four in one, show that the instances don't share a group.
    EXPECT_EQ(a->GetComponent<ToggleGroup>()->Toggles().size(), 2u);
    EXPECT_EQ(b->GetComponent<ToggleGroup>()->Toggles().size(), 2u);
    // T1 starts on in both instances. Turning on T2 in the first switches T1 off there and leaves
    // the second instance alone.
    a->Find("T2")->GetComponent<Toggle>()->Click();
    EXPECT_FALSE(a->Find("T1")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(b->Find("T1")->GetComponent<Toggle>()->IsOn());
}

TEST_F(TemplateLibraryTest, AnimationClipsInlineOrByAddress) {
    // This clip gives no length, so it has to be worked out from its contents, where the last key
    // and the event are both at 0.5.
    files.Write("Ani/Fade.anim", R"({"name": "Out", "tracks": [{"property": "alpha", "keys": [[0, 1], [0.5, 0]]}],
        "events": [{"time": 0.5, "name": "DestroySelf"}]})");
    files.Write("UI/Pop.json", R"({"name": "Pop", "components": [{"type": "TransparencyGroup"},
        {"type": "AnimationPlayer", "clips": [{"name": "In", "length": 0.2}, "Ani/Fade.anim"]}]})");
    auto pop = library.Instantiate("UI/Pop");
    auto* player = pop->GetComponent<AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->HasClip("In"));
    // The clip goes by the name inside its document, \"Out\", not by its file name.
    ASSERT_TRUE(player->HasClip("Out"));
    EXPECT_FLOAT_EQ(player->GetClip("Out")->length, 0.5f);
}

TEST_F(TemplateLibraryTest, MissingTemplatesAndBrokenDocumentsSayWhere) {
    // The sheet must exist so that BadSprite fails over the unknown sprite and not over a missing
    // sheet.
    files.Write("Sprites/Ui.spriteatlas", kSheet);
    files.Write("UI/Typo.json", R"({"name": "Root", "children": [{"name": "Btn", "components": [{"type": "Text", "colour": "#FFF"}]}]})");
    files.Write("UI/Unknown.json", R"({"name": "Root", "components": [{"type": "Spinner"}]})");
    files.Write("UI/BadSprite.json", R"({"name": "Root", "components": [{"type": "Image", "sheet": "Sprites/Ui.spriteatlas", "sprite": "Nope"}]})");
    files.Write("UI/NotJson.json", "{");
    // A template that includes itself has to be noticed and reported, or instantiating it would
    // never end.
    files.Write("UI/Loop.json", R"({"include": "UI/Loop"})");
    struct Case {
        const char* address;
        std::vector<std::string> fragments;
    };
    // The fragments fix what a message must tell. For Typo that is the template, the node's path
    // from the root, the component type and the unknown key.
    const Case cases[] = {
        {"UI/Missing", {"UI/Missing", "not found"}},
        {"UI/Typo", {"UI/Typo", "Root/Btn", "(Text)", "unknown key \"colour\""}},
        {"UI/Unknown", {"Spinner", "not a known component type"}},
        {"UI/BadSprite", {"Nope", "Sprites/Ui.spriteatlas"}},
        {"UI/NotJson", {"UI/NotJson", "not valid JSON"}},
        {"UI/Loop", {"includes itself"}},
    };
    for (const Case& c : cases) {
        std::string message = ErrorOf(c.address);
        for (const std::string& fragment : c.fragments) EXPECT_NE(message.find(fragment), std::string::npos) << c.address << ": " << message;
    }
    // TryInstantiate() turns a missing template into null, but a template that is there and can't
    // be parsed still throws.
    EXPECT_EQ(library.TryInstantiate("UI/Missing"), nullptr);
    EXPECT_THROW(library.TryInstantiate("UI/NotJson"), TemplateError);
}

TEST_F(TemplateLibraryTest, SheetAddressThatIsNotASheetGivesNone) {
    // Valid JSON, but with neither an image nor an svg entry, so the library answers null. An
    // address with no file behind it throws instead.
    files.Write("Sprites/NotASheet.spriteatlas", R"({"name": "a template"})");
    EXPECT_EQ(sheets.Get("Sprites/NotASheet.spriteatlas"), nullptr);
    EXPECT_THROW(sheets.Get("Sprites/Missing.spriteatlas"), std::runtime_error);
}

}  // namespace
}  // namespace host
