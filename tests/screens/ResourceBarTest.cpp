// The resource bar follows the inventory: each change of money, diamonds or fame is shown at
// once, abbreviated; a template without its three texts is refused with the missing part.
#include "framework/TemplateWorld.h"
#include "rules/RulesWorld.h"
#include "screens/ResourceBar.h"
#include "screens/GameScreens.h"

#include "host/ui/Scene.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

// Builds the resource bar from small JSON templates and checks its texts against the inventory of
// a rules world. The template is written to a file, instantiated into a scene and bound to the
// player's items by Init, after which AddItem alone changes the texts. A template lacking a text
// already fails while being instantiated.
const char* kBar = R"({"name": "ResourceBar", "components": [{"type": "ResourceBar"}], "children": [
    {"name": "Money", "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Diamond", "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Fame", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";

class ResourceBarTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    test::RulesWorld rules;
    host::Scene scene;

    // Must come before any Instantiate, since the templates name the ResourceBar component by its
    // type.
    void SetUp() override { GameScreens::RegisterScreenComponents(registry); }
    // The scene owns the new node, so the returned reference holds as long as the node stays in
    // it.
    ResourceBar& Bar(const char* document) {
        files.Write("UI/Bar.json", document);
        return *scene.Root().AddChild(templates.Instantiate("UI/Bar")).GetComponent<ResourceBar>();
    }
};

TEST_F(ResourceBarTest, ShowsEveryChangeOfTheThreeCurrencies) {
    ResourceBar& bar = Bar(kBar);
    bar.Init(rules.M());
    EXPECT_EQ(bar.money_t->text, "10K");  // a new player's 10 000
    EXPECT_EQ(bar.diamond_t->text, "100");
    EXPECT_EQ(bar.fame_t->text, "100");

    // No refresh or frame update is called between the change and the check.
    rules.M().AddItem(10001, 2345);
    EXPECT_EQ(bar.money_t->text, "12.3K");
    rules.M().AddItem(10003, 50);
    EXPECT_EQ(bar.fame_t->text, "150");
}

TEST_F(ResourceBarTest, ATemplateWithoutItsTextsIsRefused) {
    // Diamond and Fame are both absent; the error has to name Diamond/Text.
    const std::string broken = R"({"name": "ResourceBar", "components": [{"type": "ResourceBar"}], "children": [
        {"name": "Money", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";
    files.Write("UI/Broken.json", broken);
    try {
        templates.Instantiate("UI/Broken");
        FAIL() << "a bar without its diamond and fame texts was made";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Diamond/Text"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mg
