// Fixed interface texts by id: the lookup, the label fill from a template's decimal key, and
// the errors for a missing row or a key that is not a number.
#include "config/FixtureTables.h"
#include "config/LocalizationManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace cfg::fixture {
namespace {

// Runs the lookup through a ConfigManager that reads real files: SetUp writes each fixture
// document to `Config/<name>.json` under a temporary folder, and TearDown deletes that folder.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test process: ctest runs the cases in parallel.
        root_ = std::filesystem::path(::testing::TempDir()) /
                ("mg_localization_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder has to exist before the files are written, because std::ofstream does not
        // create directories.
        std::filesystem::create_directories(root_ / "Config");
        // Set returns a reference to the temporary FixtureDocs, so the result is copied into a
        // value that outlives this statement.
        const FixtureDocs docs = FixtureDocs().Set("common_tbl10nconfig", R"([
            {"Id": 69, "Text": {"key": "t69", "text": "{0}不足"}},
            {"Id": 4, "Text": {"key": "t4", "text": "确定"}}])");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before InitTables reads them.
        for (const auto& [name, text] : docs.All()) std::ofstream(root_ / "Config" / (name + ".json")) << text;
        configs_.SetAssets(host::Assets(root_));
        configs_.InitTables();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
    ConfigManager configs_;
};

TEST_F(LocalizationTest, LooksUpTheTextOfARow) {
    const LocalizationManager l10n(configs_);
    // The "{0}" comes back as it stands, since the lookup does not fill in arguments.
    EXPECT_EQ(l10n.GetLocalizedValue(69), "{0}不足");
    EXPECT_EQ(l10n.GetLocalizedValue(4), "确定");
    EXPECT_EQ(l10n.missingTextString, "null");
}

// Spaces around the number and a leading plus sign are accepted.
TEST(LocalizationKeys, ATemplatesKeyIsADecimalTextId) {
    EXPECT_EQ(LocalizationManager::ParseTextId("69"), 69);
    EXPECT_EQ(LocalizationManager::ParseTextId(" 4 "), 4);
    EXPECT_EQ(LocalizationManager::ParseTextId("+4"), 4);
}

TEST_F(LocalizationTest, MissingRowIsALookupErrorNotAPlaceholder) {
    const LocalizationManager l10n(configs_);
    try {
        l10n.GetLocalizedValue(70);
        FAIL() << "a missing text id gave a text";
    } catch (const ConfigError& e) {
        EXPECT_EQ(e.GetKind(), ConfigError::Kind::Lookup);
        EXPECT_EQ(e.Where(), "common_tbl10nconfig");
    }
}

TEST(LocalizationKeys, AKeyThatIsNotADecimalIntegerIsRefused) {
    // Trailing characters are refused, not cut off, so "69x" does not pass as 69. The last key is
    // decimal but too large for a 32-bit id, and it raises the same exception type.
    for (const char* key : {"", " ", "abc", "6 9", "69x", "0x45", "6.9", "+-4", "99999999999"}) {
        EXPECT_THROW(LocalizationManager::ParseTextId(key), std::invalid_argument) << "'" << key << "'";
    }
}

TEST_F(LocalizationTest, LanguageSettingChangesNoText) {
    LocalizationManager l10n(configs_);
    for (const auto type : {LocalizationType::EN, LocalizationType::JP, LocalizationType::TC, LocalizationType::CN}) {
        l10n.localizationType = type;
        EXPECT_EQ(l10n.GetLocalizedValue(69), "{0}不足");
    }
}

}  // namespace
}  // namespace cfg::fixture
