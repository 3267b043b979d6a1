// The player bot end to end: it plays by taps on the real session and screens and writes its
// timeline, chart and summary; the same seed plays the same game; a data set where nothing
// can move forward is reported as a dead end with exit code 1. Also the game's long frame,
// which the bot's waiting relies on.
#include "AppTestSupport.h"
#include "app/BotPolicy.h"
#include "app/BotRun.h"
#include "app/Game.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

class BotTest : public ::testing::Test {
protected:
    fs::path dir = test::Fresh("bot");

    void TearDown() override { fs::remove_all(dir); }
    // A run of `minutes` on a new game in its own data and preference folders; its exit code.
    int Run(const std::string& name, double minutes, uint64_t seed, const fs::path& assets = MG_DEFAULT_ASSETS) {
        test::EnvVar config("XDG_CONFIG_HOME", (dir / name / "config").c_str());
        BotOptions options;
        options.game.dataDir = dir / name / "data";
        options.game.assetsDir = assets;
        options.game.seed = seed;
        options.game.fixedNow = host::DateTime::Parse("2026-03-14 09:00:00");
        options.game.logToStderr = false;
        options.minutes = minutes;
        options.out = dir / name / "out";
        return PlayBot(options);
    }
    std::string Out(const std::string& name, const std::string& file) { return test::ReadAll(dir / name / "out" / file); }
};

TEST_F(BotTest, AShortRunWritesTheTimelineTheChartAndTheSummary) {
    ASSERT_EQ(Run("short", 4, 1), 0) << Out("short", "summary.txt");
    std::istringstream csv(Out("short", "timeline.csv"));
    std::string header;
    std::getline(csv, header);
    EXPECT_EQ(header,
              "game_seconds,level_id,chapter,money,diamonds,fame,team_atk,team_hp,soldiers,industries,mice,play_seconds,"
              "income_per_hour");
    std::string line;
    int rows = 0;
    std::string last;
    bool teamSeen = false;
    while (std::getline(csv, line)) {
        ++rows;
        last = line;
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 12) << line;
        // team_atk, the seventh column: the bot fills the team from the reserve.
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 7 && std::getline(fields, field, ','); ++i) {}
        teamSeen |= std::stod(field) > 0;
    }
    EXPECT_TRUE(teamSeen) << "the team never had soldiers";
    // A row a game minute, and one at the end.
    EXPECT_GE(rows, 4);
    const int end = std::stoi(last.substr(0, last.find(',')));
    EXPECT_GE(end, 240);
    EXPECT_LT(end, 300);

    const std::string png = Out("short", "chart.png");
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");

    simdjson::dom::parser parser;
    const std::string json = Out("short", "summary.json");
    simdjson::dom::element summary;
    ASSERT_EQ(parser.parse(json).get(summary), simdjson::SUCCESS) << json;
    EXPECT_TRUE(summary["milestones"].is_object());
    EXPECT_TRUE(summary["dead_ends"].is_array());
    EXPECT_EQ(summary["dead_ends"].get_array().size(), 0u);
    // It played: taps, and the chapter it is in is a milestone of its own.
    EXPECT_GT(int64_t(summary["taps"]), 20);
    EXPECT_TRUE(summary["milestones"]["chapter_1"].is_number()) << json;
    // By taps alone, through the tutorial, the team and the campaign, to a won battle.
    EXPECT_TRUE(summary["milestones"]["first_win"].is_number()) << json;
    // Never away: the milestones in play time are those in game time.
    EXPECT_EQ(double(summary["milestones_play"]["first_win"]), double(summary["milestones"]["first_win"])) << json;
    // One session, ended by the run's end, with the money left and the income it had.
    ASSERT_EQ(summary["sessions"].get_array().size(), 1u) << json;
    EXPECT_GT(double(summary["sessions"].at(0)["income_per_hour"]), 0.0) << "1-1 pays the first industry";
    // What it used first: the team is built in the headquarters.
    EXPECT_TRUE(summary["first_use"]["headquarters"].is_number()) << json;
    EXPECT_NE(Out("short", "summary.txt").find("里程碑"), std::string::npos);
}

TEST_F(BotTest, TheSameSeedPlaysTheSameGame) {
    ASSERT_EQ(Run("a", 3, 5), 0);
    ASSERT_EQ(Run("b", 3, 5), 0);
    const std::string a = Out("a", "timeline.csv");
    EXPECT_EQ(a, Out("b", "timeline.csv"));
    // And the bot did something a timeline shows: the money moved.
    std::istringstream csv(a);
    std::string line;
    std::set<std::string> money;
    std::getline(csv, line);
    while (std::getline(csv, line)) money.insert(line.substr(0, line.find(',', line.find(',', line.find(',') + 1) + 1)));
    EXPECT_GT(money.size(), 1u);
}

// A data set where nothing pays and the first level cannot be won: after the start the bot
// finds nothing that moves the player forward (its first quarter hour goes on the start: the
// ten soldiers, the tasks and the shop's videos pay a little, and the first fights are lost).
TEST_F(BotTest, ADataSetWhereNothingMovesForwardIsADeadEnd) {
    const fs::path assets = dir / "assets";
    fs::create_directories(dir);
    fs::copy(MG_DEFAULT_ASSETS, assets, fs::copy_options::recursive);
    auto edit = [&](const std::string& table, const std::regex& where, const std::regex& what, const std::string& with) {
        const fs::path file = assets / "Config" / table;
        std::istringstream in(test::ReadAll(file));
        std::string out, line;
        while (std::getline(in, line)) out += (std::regex_search(line, where) ? std::regex_replace(line, what, with) : line) + "\n";
        std::ofstream(file, std::ios::trunc) << out;
    };
    edit("business_tbindustryconfig.json", std::regex("\"(Income|ExtraItem)\""), std::regex("\"Num\": [0-9]+"), "\"Num\": 0");
    edit("level_tblevelconfig.json", std::regex("\"SoldierList\""), std::regex("\"Num\": [0-9]+"), "\"Num\": 99999999");

    EXPECT_EQ(Run("stuck", 50, 1, assets), 1);
    simdjson::dom::parser parser;
    const std::string json = Out("stuck", "summary.json");
    simdjson::dom::element summary;
    ASSERT_EQ(parser.parse(json).get(summary), simdjson::SUCCESS) << json;
    ASSERT_GE(summary["dead_ends"].get_array().size(), 1u) << json;
    const auto first = summary["dead_ends"].at(0);
    EXPECT_LE(double(first["start"]), 50 * 60 - 1800.0);
    EXPECT_NE(std::string_view(first["saw"]).find("screen UGUI/"), std::string_view::npos);
    EXPECT_NE(Out("stuck", "summary.txt").find("from "), std::string::npos);
}

TEST(BotReading, AmountsAreReadWithTheirAbbreviations) {
    struct Case {
        const char* text;
        std::vector<double> amounts;
    };
    const Case cases[] = {
        {"我方队伍  攻击 12.5K   生命 3M", {12500, 3e6}},
        {"已上阵 5/20", {5, 20}},
        {"储备 0   上阵 12", {0, 12}},
        {"1.5G 2T", {1.5e9, 2e12}},
        {"价格", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAmounts(c.text), c.amounts) << c.text;
    EXPECT_FALSE(ReadAmount("可挑战"));
}

// The game's frame takes a long step (a headless run waiting) as the same time in short steps:
// an industry's cycles all pay.
TEST(GameFrame, ALongFrameEarnsWhatShortFramesEarn) {
    const fs::path dir = test::Fresh("long_frame");
    test::EnvVar config("XDG_CONFIG_HOME", (dir / "config").c_str());
    auto earned = [&](const std::string& name, int frames, float dt) {
        GameOptions options;
        options.dataDir = dir / name;
        options.assetsDir = MG_DEFAULT_ASSETS;
        options.seed = 1;
        options.fixedNow = host::DateTime::Parse("2026-03-14 09:00:00");
        options.logToStderr = false;
        Game game(options);
        game.Start();
        // The first industry open (a new game gets it with the first win).
        const auto& first = *game.Main().Tables().TbIndustryConfig().DataList().front();
        game.Main().Player().GetIndustry(first.Id, game.Main().Records()).isUnlock = true;
        const double before = game.Main().ItemNum(ids::kMoney);
        for (int i = 0; i < frames; ++i) game.Frame(dt);
        return game.Main().ItemNum(ids::kMoney) - before;
    };
    const double shortFrames = earned("short", 60 * 60, 1.0f / 60.0f);
    const double longFrame = earned("long", 1, 60.0f);
    fs::remove_all(dir);
    ASSERT_GT(shortFrames, 0);
    EXPECT_NEAR(longFrame, shortFrames, shortFrames * 0.1);
}

}  // namespace
}  // namespace mg::app
