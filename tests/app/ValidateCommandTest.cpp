// The validate command on a copy of the bundled data, broken one way per case: what it prints,
// where it says the fault is, and its exit code. It must never create the data folder.
#include "AppTestSupport.h"
#include "app/Commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Broken {
    const char* name;
    const char* document;  // the assets file
    const char* from;      // first occurrence replaced
    const char* to;
    const char* expected;  // the located line validate must print
};

class ValidateBroken : public testing::TestWithParam<Broken> {};

TEST_P(ValidateBroken, FailsWithTheFaultsPlace) {
    const Broken& c = GetParam();
    const fs::path assets = mg::app::test::CopyOfAssets(std::string("validate_") + c.name);
    const fs::path data = mg::app::test::Fresh(std::string("validate_data_") + c.name);
    ASSERT_TRUE(mg::app::test::Patch(assets / c.document, c.from, c.to));

    testing::internal::CaptureStderr();
    const int rc = mg::app::Main({"validate", "--all", "--assets", assets.string(), "--data-dir", data.string()});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data));
    fs::remove_all(assets);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateBroken,
    testing::Values(
        // The loader's own checks.
        Broken{"wrong_type", "Config/business_tbindustryconfig.json", "\"Cycle\": 5.0", "\"Cycle\": \"fast\"",
               "business_tbindustryconfig[0].Cycle: expected a number"},
        Broken{"not_json", "Config/item_tbitemconfig.json", "[", "{", "item_tbitemconfig"},
        // What only the rules rely on.
        Broken{"short_chapter", "Config/level_tbchapterconfig.json", "[1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010]",
               "[1001, 1002, 1003, 1004]", "level_tbchapterconfig[0].LevelList: chapter 1 lists 4 levels"},
        Broken{"missing_soldier", "Config/level_tblevelconfig.json", "\"SoldierList\": [{\"Id\": 1001",
               "\"SoldierList\": [{\"Id\": 9999", "level_tblevelconfig[0].SoldierList[0].Id"},
        Broken{"income_too_short", "Config/business_tbindustryconfig.json", "\"MaxLevel\": 10", "\"MaxLevel\": 11",
               "business_tbindustryconfig[0].Income: holds 11 entries, needs 12"},
        Broken{"no_money_item", "Config/item_tbitemconfig.json", "\"Id\": 10001,", "\"Id\": 19001,",
               "item_tbitemconfig: no row 10001; the game relies on it as money"},
        // The text ids the screen templates show.
        Broken{"template_text_without_row", "UI/DemoPop.json", "\"key\": \"6\"", "\"key\": \"6000\"",
               "UI/DemoPop.json: DemoPop/Window/Close/Label: LocalizationText shows text id 6000, which has no row"},
        Broken{"template_key_not_a_number", "UI/DemoPop.json", "\"key\": \"6\"", "\"key\": \"six\"",
               "LocalizationText key \"six\" is not a decimal text id"},
        Broken{"template_label_without_text", "UI/DemoPop.json", "{\"type\": \"Text\", \"size\": 40, \"color\": \"#FFFFFF\"},", "",
               "DemoPop/Window/Close/Label: LocalizationText needs a Text on the same node"},
        // The pictures and fighters the tables name.
        Broken{"item_icon_missing", "Config/item_tbitemconfig.json", "\"icon_item_10009\"", "\"icon_item_19009\"",
               "art: SpriteAtlas/ItemIconAtlas.spriteatlas has no sprite \"Icon_icon_item_19009\", named by "
               "item_tbitemconfig 10009 Icon"},
        Broken{"fighter_missing", "Config/soldier_tbsoldierconfig.json", "\"Spine\": \"soldier_1004\"",
               "\"Spine\": \"soldier_4\"", "art: no template \"Cat/soldier_4\", named by soldier_tbsoldierconfig 1004 Spine"}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

TEST(Validate, BundledDataPassesWithOneLine) {
    testing::internal::CaptureStdout();
    const int rc = mg::app::Main({"validate"});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0);
    EXPECT_NE(out.find("28 tables"), std::string::npos) << out;
    EXPECT_NE(out.find("every check passed"), std::string::npos) << out;
}

// Raising MaxLevel by one leaves both Income and CostItem a level short: the first is shown with
// a count of the rest, --all lists both.
TEST(Validate, AllListsEveryProblem) {
    const fs::path assets = mg::app::test::CopyOfAssets("validate_all");
    ASSERT_TRUE(mg::app::test::Patch(assets / "Config" / "business_tbindustryconfig.json", "\"MaxLevel\": 10",
                                     "\"MaxLevel\": 11"));
    const auto run = [&](std::vector<std::string> args) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(mg::app::Main(std::move(args)), 1);
        return testing::internal::GetCapturedStderr();
    };
    const std::string first = run({"validate", "--assets", assets.string()});
    EXPECT_NE(first.find("[0].Income"), std::string::npos) << first;
    EXPECT_EQ(first.find("[0].CostItem"), std::string::npos) << first;
    EXPECT_NE(first.find("1 more problem(s); --all lists every one"), std::string::npos) << first;

    const std::string all = run({"validate", "--assets", assets.string(), "--all"});
    EXPECT_NE(all.find("[0].Income"), std::string::npos) << all;
    EXPECT_NE(all.find("[0].CostItem: holds 10 entries, needs 11"), std::string::npos) << all;
    EXPECT_EQ(all.find("more problem"), std::string::npos) << all;
    fs::remove_all(assets);
}

TEST(Validate, UnknownArgumentIsAUsageError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"validate", "--everything"}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("usage: mousegang validate"), std::string::npos);
}

}  // namespace
