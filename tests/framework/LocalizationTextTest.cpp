// Labels whose template names a text id: the words come from the localization table when the
// label is created, and a broken key or a missing row is reported, never shown as a placeholder.
#include "config/ConfigManager.h"
#include "config/FixtureTables.h"
#include "config/LocalizationManager.h"
#include "framework/FrameworkComponents.h"
#include "framework/LocalizationText.h"
#include "TemplateWorld.h"
#include "host/Log.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/TempAssets.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

class LocalizationTextTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    host::Scene scene;
    cfg::ConfigManager configs{assets};
    cfg::LocalizationManager l10n{configs};

    void SetUp() override {
        const auto docs = cfg::fixture::FixtureDocs().Set("common_tbl10nconfig", R"([
            {"Id": 69, "Text": {"key": "t69", "text": "{0}不足"}},
            {"Id": 4, "Text": {"key": "t4", "text": "确定"}}])");
        for (const auto& [name, text] : docs.All()) files.Write("Config/" + name + ".json", text);
        configs.InitTables();
        RegisterFrameworkComponents(registry, FrameworkServices{scene.Input(), log, addresses, [this](int id) {
                                        return l10n.GetLocalizedValue(id);
                                    }});
    }

    // A label template carrying `components`, instantiated and put on the screen.
    host::Node& Show(const std::string& name, const std::string& components) {
        files.Write("UI/" + name + ".json", R"({"name": ")" + name + R"(", "components": [)" + components + "]}");
        return scene.Root().AddChild(templates.Instantiate("UI/" + name));
    }
};

TEST_F(LocalizationTextTest, ALabelShowsTheTextOfItsId) {
    host::Node& shortage = Show("Shortage", R"({"type": "Text", "text": "占位"}, {"type": "LocalizationText", "key": "69"})");
    EXPECT_EQ(shortage.GetComponent<host::Text>()->text, "{0}不足");
    EXPECT_EQ(shortage.GetComponent<LocalizationText>()->text, shortage.GetComponent<host::Text>());
    // A number is a key too, and a copy of the screen is filled again.
    host::Node& ok = Show("Ok", R"({"type": "Text"}, {"type": "LocalizationText", "key": 4})");
    EXPECT_EQ(ok.GetComponent<host::Text>()->text, "确定");
    host::Node& copy = scene.Root().AddChild(ok.Clone());
    EXPECT_EQ(copy.GetComponent<host::Text>()->text, "确定");
}

TEST_F(LocalizationTextTest, BrokenKeysAndMissingRowsAreErrors) {
    files.Write("UI/Words.json", R"({"name": "Words", "components": [{"type": "Text"},
        {"type": "LocalizationText", "key": "sixty-nine"}]})");
    try {
        templates.Instantiate("UI/Words");
        FAIL() << "a key that is not a number was accepted";
    } catch (const host::TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("key"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("decimal"), std::string::npos) << e.what();
    }
    try {
        Show("NoRow", R"({"type": "Text", "text": "占位"}, {"type": "LocalizationText", "key": "70"})");
        FAIL() << "a text id without a row gave a text";
    } catch (const cfg::ConfigError& e) {
        EXPECT_EQ(e.GetKind(), cfg::ConfigError::Kind::Lookup);
    }
    EXPECT_THROW(Show("NoText", R"({"type": "LocalizationText", "key": "4"})"), std::invalid_argument);
}

}  // namespace
}  // namespace mg
