// The headless command end to end on the bundled data: a first run leaves a new player's
// save and the log, a second run loads it and catches up, and a broken table fails with its
// location without touching the data folder (in the window and the screenshots too).
#include "AppTestSupport.h"
#include "app/Commands.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

using mg::app::test::Fresh;
using mg::app::test::ReadAll;

TEST(Headless, FirstRunLeavesANewPlayersSave) {
    const fs::path data = Fresh("first");
    ASSERT_EQ(mg::app::Main({"headless", "--data-dir", data.string(), "--frames", "10", "--dt", "0.016", "--seed", "1",
                             "--now", "2026-03-14 09:30:00"}),
              0);
    ASSERT_TRUE(fs::exists(data / "PlayerData.json"));
    simdjson::dom::parser parser;
    const simdjson::dom::element save = parser.load((data / "PlayerData.json").string());
    // Ten frames of 0.016 s on a clock standing at 09:30:00.
    EXPECT_EQ(std::string_view(save["Time"].get_string().value()), "2026-03-14 09:30:00");
    EXPECT_EQ(int64_t(save["lastDayOfYear"]), 73);  // the daily reset ran
    EXPECT_EQ(int64_t(save["CurrentChapterID"]), 1);
    EXPECT_EQ(save["OfferList"].get_array().size(), 5u);
    EXPECT_NEAR(double(save["goodsTime"]), 0.16, 1e-4);
    EXPECT_NEAR(double(save["offerTime"]), 0.16, 1e-4);
    EXPECT_EQ(double(save["Package"]["10001"]["num"]), 10000.0);
    const std::string log = ReadAll(data / "mousegang.log");
    EXPECT_NE(log.find("找不到存档"), std::string::npos);
    EXPECT_NE(log.find("每日刷新"), std::string::npos);
    EXPECT_NE(log.find("离线"), std::string::npos);

    // The next start reads the save and measures the time away (20 minutes).
    ASSERT_EQ(mg::app::Main({"headless", "--data-dir", data.string(), "--frames", "1", "--seed", "2", "--now",
                             "2026-03-14 09:50:00"}),
              0);
    const std::string second = ReadAll(data / "mousegang.log");
    EXPECT_NE(second.find("读取playerdata"), std::string::npos);
    EXPECT_NE(second.find("挂机时间1200秒"), std::string::npos);
    EXPECT_NE(second.find("打开页面 HangupPop: 20分钟 10001×0"), std::string::npos);
    EXPECT_NE(second.find("刷新货物×10"), std::string::npos);
    const simdjson::dom::element again = parser.load((data / "PlayerData.json").string());
    EXPECT_EQ(std::string_view(again["Time"].get_string().value()), "2026-03-14 09:50:00");
    fs::remove_all(data);
}

// The game in a window, headless, and its screenshots all load the tables before anything else.
TEST(Headless, ABrokenTableFailsWithItsPlaceAndLeavesNoData) {
    const fs::path assets = mg::app::test::CopyOfAssets("assets");
    ASSERT_TRUE(mg::app::test::Patch(assets / "Config" / "business_tbindustryconfig.json", "\"Cycle\"", "\"Cycel\""));
    const fs::path data = Fresh("broken");
    const fs::path shot = Fresh("broken_shot.png");
    const std::vector<std::vector<std::string>> commands = {
        {"headless", "--frames", "3"}, {"play", "--frames", "1"}, {"screenshot", "--out", shot.string()}};
    for (std::vector<std::string> args : commands) {
        const std::string name = args[0];
        for (const std::string& option : {std::string("--data-dir"), data.string(), std::string("--assets"), assets.string()}) {
            args.push_back(option);
        }
        testing::internal::CaptureStderr();
        const int rc = mg::app::Main(args);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 1) << name;
        EXPECT_NE(err.find("business_tbindustryconfig[0].Cycle"), std::string::npos) << name << ": " << err;
        EXPECT_FALSE(fs::exists(data)) << name;
    }
    EXPECT_FALSE(fs::exists(shot));
    fs::remove_all(assets);
}

TEST(Headless, BadOptionsAreUsageErrors) {
    const fs::path data = Fresh("usage");
    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"headless", "--data-dir", data.string(), "--frames", "ten"}), 2);
    EXPECT_EQ(mg::app::Main({"headless", "--data-dir", data.string(), "--dt", "-1"}), 2);
    EXPECT_EQ(mg::app::Main({"headless", "--data-dir", data.string(), "--bogus"}), 2);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(data));
}
