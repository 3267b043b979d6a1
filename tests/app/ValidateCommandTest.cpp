// The validate command on a copy of the bundled data, broken one way per case: what it prints,
// where it says the fault is, and its exit code. It must never create the data folder.
#include "AppTestSupport.h"
#include "app/Commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row drives one parameterized test: a single text edit to a copied document and the message
// it must cause. The members are plain pointers to string literals, which live as long as the
// program, so rows can be copied freely.
struct Broken {
    // Used both as the test's name suffix and in the scratch folder labels, so it must be unique
    // within its suite and hold only letters, digits and underscores, as GoogleTest requires of
    // names.
    const char* name;
    // Relative to the assets root. It must not start with a slash, since joining an absolute path
    // would discard the root of the copy.
    const char* document;  // the assets file
    // Must match the document's text exactly, spaces included. Because one occurrence changes, a
    // member every row has is hit in row 0, while text found first in a later row, such as
    // "Campaignbtn", moves the expected index with it.
    const char* from;      // first occurrence replaced
    const char* to;
    // Searched for as a substring of stderr, so a case may give just the stable start or middle of
    // the line.
    const char* expected;  // the located line validate must print
};

// Covers faults checked through validate alone, run with --all.
class ValidateBroken : public testing::TestWithParam<Broken> {};

TEST_P(ValidateBroken, FailsWithTheFaultsPlace) {
    const Broken& c = GetParam();
    // Each case breaks its own copy, so the bundled data stays intact and no fault carries over
    // into another case.
    const fs::path assets = mg::app::test::CopyOfAssets(std::string("validate_") + c.name);
    // This path has to be absent before the run, because the check below takes any folder found
    // there as made by the command.
    const fs::path data = mg::app::test::Fresh(std::string("validate_data_") + c.name);
    // Stops the case if the edit was not made; otherwise the run would test unbroken data and fail
    // with a misleading message.
    ASSERT_TRUE(mg::app::test::Patch(assets / c.document, c.from, c.to));

    testing::internal::CaptureStderr();
    // With --all the expected line is printed even when one edit causes several problems and
    // another is reported first.
    const int rc = mg::app::Main({"validate", "--all", "--assets", assets.string(), "--data-dir", data.string()});
    const std::string err = testing::internal::GetCapturedStderr();
    // 1 means bad data; a usage error returns 2, so a mistyped option in this call could not pass
    // as a found fault.
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(data));
    fs::remove_all(assets);
}

// Indexes in the expected text count from 0 while ids do not: operation 5 is row [4]. Income needs
// MaxLevel + 1 entries, so the 31 bundled ones just fit MaxLevel 30, and raising it to 31 asks for
// 32.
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
        Broken{"income_too_short", "Config/business_tbindustryconfig.json", "\"MaxLevel\": 30", "\"MaxLevel\": 31",
               "business_tbindustryconfig[0].Income: holds 31 entries, needs 32"},
        Broken{"no_money_item", "Config/item_tbitemconfig.json", "\"Id\": 10001,", "\"Id\": 19001,",
               "item_tbitemconfig: no row 10001; the game relies on it as money"},
        // The text ids the screen templates show.
        Broken{"template_text_without_row", "UI/GeneralConfirmPop.json", "\"key\": \"5\"", "\"key\": \"6000\"",
               "UI/GeneralConfirmPop.json: GeneralConfirmPop/UI/Kit/Panel/cancelBtn/Label: LocalizationText shows text id 6000, which has no row"},
        Broken{"template_key_not_a_number", "UI/GeneralConfirmPop.json", "\"key\": \"5\"", "\"key\": \"six\"",
               "LocalizationText key \"six\" is not a decimal text id"},
        Broken{"template_label_without_text", "UI/GeneralConfirmPop.json",
               "{\"type\": \"Text\", \"size\": 36, \"color\": \"#FFFFFF\"}, {\"type\": \"LocalizationText\", \"key\": \"5\"}",
               "{\"type\": \"LocalizationText\", \"key\": \"5\"}",
               "GeneralConfirmPop/UI/Kit/Panel/cancelBtn/Label: LocalizationText needs a Text on the same node"},
        // The tutorial's operations point at markers the screen templates carry.
        Broken{"guide_target_renamed", "Config/guide_tbguideoperationconfig.json", "\"NodeName\": \"Campaignbtn\"",
               "\"NodeName\": \"CampaignButton\"",
               "guide_tbguideoperationconfig[4].NodeName: operation 5 points at the guide marker \"CampaignButton\", which no "
               "screen template under UI/ carries"},
        Broken{"guide_marker_removed", "UI/SliderPop.json", "\"name\": \"sliderConfirmBtn\"", "\"name\": \"okBtn\"",
               "guide_tbguideoperationconfig[2].NodeName: operation 3 points at the guide marker \"sliderConfirmBtn\""}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// Values that load but that the rules cannot use: validate names each, and no game starts on
// them (headless and the window both stop with the same place, before the data folder exists).
class RefusedEverywhere : public testing::TestWithParam<Broken> {};

// Runs three commands in turn on the same broken copy and the same data path. Each must leave that
// path absent, so every command starts from the same state.
TEST_P(RefusedEverywhere, ValidateNamesItAndNoGameStarts) {
    const Broken& c = GetParam();
    const fs::path assets = mg::app::test::CopyOfAssets(std::string("refused_") + c.name);
    const fs::path data = mg::app::test::Fresh(std::string("refused_data_") + c.name);
    // An empty search text marks a case that replaces the whole document instead of patching a
    // part of it.
    if (*c.from == '\0') {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a command reads it.
        std::ofstream(assets / c.document, std::ios::trunc) << c.to;  // the whole document
    } else {
        ASSERT_TRUE(mg::app::test::Patch(assets / c.document, c.from, c.to));
    }
    // validate runs without --all here and then prints just the first problem, so a case's
    // expected text must belong to the problem reported first.
    const std::vector<std::vector<std::string>> commands = {
        {"validate"}, {"headless", "--frames", "600", "--dt", "0.1"}, {"play", "--frames", "1"}};
    // Taken by value because the shared options are appended to each command's own list.
    for (std::vector<std::string> args : commands) {
        // The option names are wrapped in std::string because a braced list in a range-for needs
        // elements of one type.
        for (const std::string& option : {std::string("--data-dir"), data.string(), std::string("--assets"), assets.string()}) {
            args.push_back(option);
        }
        // Captured anew for each command, so a message from one cannot satisfy the check on the
        // next.
        testing::internal::CaptureStderr();
        const int rc = mg::app::Main(args);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 1) << args[0];
        EXPECT_NE(err.find(c.expected), std::string::npos) << args[0] << ": " << err;
        EXPECT_FALSE(fs::exists(data)) << args[0];
    }
    fs::remove_all(assets);
}

// These values have the right type but break a rule. An income of 2147483647 still fits a signed
// 32-bit number, but leaves no room for the business bonus. MaxLevel 2147483647 needs 2147483648
// entries, one more than that type can hold, so the expected message also pins the count against
// wrapping. MaxGrowProperty[4] is reported as star 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedEverywhere,
    testing::Values(
        Broken{"cycle_zero", "Config/business_tbindustryconfig.json", "\"Cycle\": 5.0", "\"Cycle\": 0",
               "business_tbindustryconfig[0].Cycle: cycle 0 s: must be above 0"},
        Broken{"cycle_negative", "Config/business_tbindustryconfig.json", "\"Cycle\": 5.0", "\"Cycle\": -5",
               "business_tbindustryconfig[0].Cycle: cycle -5 s: must be above 0"},
        Broken{"recruit_time_negative", "Config/soldier_tbsoldierconfig.json", "\"BaseCd\": 2.0", "\"BaseCd\": -1",
               "soldier_tbsoldierconfig[0].BaseCd: recruit time -1 s is below 0"},
        Broken{"offer_refresh_zero", "Config/common_tbcommonconst.json", "\"OfferRefreshTime\": 1800",
               "\"OfferRefreshTime\": 0", "common_tbcommonconst[0].OfferRefreshTime: period 0 s: must be above 0"},
        Broken{"trade_refresh_negative", "Config/common_tbcommonconst.json", "\"TradeRefreshTime\": 120",
               "\"TradeRefreshTime\": -120", "common_tbcommonconst[0].TradeRefreshTime: period -120 s: must be above 0"},
        Broken{"video_charge_zero", "Config/mouse_tbmouseconst.json", "\"APMouseTarinChargeTime\": 1800",
               "\"APMouseTarinChargeTime\": 0", "mouse_tbmouseconst[0].APMouseTarinChargeTime: charge time 0 s"},
        Broken{"level_without_army", "Config/level_tblevelconfig.json", "\"SoldierList\": [{\"Id\": 1001, \"Num\": 5}]",
               "\"SoldierList\": []", "level_tblevelconfig[0].SoldierList: level 1001 has no enemy soldiers"},
        Broken{"income_overflows", "Config/business_tbindustryconfig.json", "\"Income\": [{\"Id\": 10001, \"Num\": 10}",
               "\"Income\": [{\"Id\": 10001, \"Num\": 2147483647}",
               "business_tbindustryconfig[0].Income[0].Num: income 2147483647 with the business bonus"},
        // An extra member is ignored, so this leaves the first industry without any income.
        Broken{"income_empty", "Config/business_tbindustryconfig.json", "\"Income\": [", "\"Income\": [], \"Unused\": [",
               "business_tbindustryconfig[0].Income: holds 0 entries, needs 31"},
        Broken{"max_level_huge", "Config/business_tbindustryconfig.json", "\"MaxLevel\": 30", "\"MaxLevel\": 2147483647",
               "business_tbindustryconfig[0].Income: holds 31 entries, needs 2147483648"},
        Broken{"mouse_growth_overflows", "Config/mouse_tbmouseconst.json", "\"MaxGrowProperty\": [2, 3, 5, 7, 9]",
               "\"MaxGrowProperty\": [2, 3, 5, 7, 99999999]",
               "mouse_tbmouseconst[0].MaxGrowProperty[4]: star 5: an attribute reaches "},
        Broken{"no_texts", "Config/common_tbl10nconfig.json", "", "[]", "common_tbl10nconfig: text id 69 has no row"},
        // Rows that load but can never work: a main task no rule advances, a training that does nothing.
        Broken{"main_task_counts_videos", "Config/task_tbmaintaskinfoconfig.json", "\"Type\": 2,", "\"Type\": 6,",
               "task_tbmaintaskinfoconfig[1].Type: main task 2 counts videos watched"},
        Broken{"training_of_command", "Config/soldier_tbsoldiertrainconfig.json", "\"Property\": {\"Property\": 13,",
               "\"Property\": {\"Property\": 3,", "soldier_tbsoldiertrainconfig[0].Property: training 1 raises Command"},
        // The pictures and fighters the tables name.
        Broken{"item_icon_missing", "Config/item_tbitemconfig.json", "\"icon_item_10009\"", "\"icon_item_19009\"",
               "art: SpriteAtlas/ItemIconAtlas.spriteatlas has no sprite \"Icon_icon_item_19009\", named by "
               "item_tbitemconfig 10009 Icon"},
        Broken{"fighter_missing", "Config/soldier_tbsoldierconfig.json", "\"Spine\": \"soldier_1004\"",
               "\"Spine\": \"soldier_4\"", "art: no template \"Cat/soldier_4\", named by soldier_tbsoldierconfig 1004 Spine"}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

// Uses the default assets. Success is reported on stdout, unlike the problems, which go to stderr.
TEST(Validate, BundledDataPassesWithOneLine) {
    testing::internal::CaptureStdout();
    const int rc = mg::app::Main({"validate"});
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0);
    // Pins the number of tables, so a change to that count needs a change here.
    EXPECT_NE(out.find("28 tables"), std::string::npos) << out;
    EXPECT_NE(out.find("every check passed"), std::string::npos) << out;
}

// Raising MaxLevel by one leaves both Income and CostItem a level short: the first is shown with
// a count of the rest, --all lists both.
TEST(Validate, AllListsEveryProblem) {
    const fs::path assets = mg::app::test::CopyOfAssets("validate_all");
    ASSERT_TRUE(mg::app::test::Patch(assets / "Config" / "business_tbindustryconfig.json", "\"MaxLevel\": 30",
                                     "\"MaxLevel\": 31"));
    // Checks the exit code for both runs and returns their stderr. EXPECT is needed because a
    // fatal ASSERT returns without a value, which a lambda returning a string cannot do.
    const auto run = [&](std::vector<std::string> args) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(mg::app::Main(std::move(args)), 1);
        return testing::internal::GetCapturedStderr();
    };
    const std::string first = run({"validate", "--assets", assets.string()});
    EXPECT_NE(first.find("[0].Income"), std::string::npos) << first;
    EXPECT_EQ(first.find("[0].CostItem"), std::string::npos) << first;
    // The count leaves out the problem already shown: two in all, one printed, one more. An edit
    // that broke a third rule would change this text.
    EXPECT_NE(first.find("1 more problem(s); --all lists every one"), std::string::npos) << first;

    const std::string all = run({"validate", "--assets", assets.string(), "--all"});
    EXPECT_NE(all.find("[0].Income"), std::string::npos) << all;
    // CostItem needs one entry per level up to MaxLevel, one fewer than Income: its 30 entries fit
    // MaxLevel 30, but 31 asks for 31.
    EXPECT_NE(all.find("[0].CostItem: holds 30 entries, needs 31"), std::string::npos) << all;
    EXPECT_EQ(all.find("more problem"), std::string::npos) << all;
    fs::remove_all(assets);
}

// Exit code 2 separates a wrong command line from faulty data, which gives 1.
TEST(Validate, UnknownArgumentIsAUsageError) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"validate", "--everything"}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("usage: mousegang validate"), std::string::npos);
}

}  // namespace
