// The scripted driver: how a script is read (a typo fails with its line before anything runs)
// and a whole run on the bundled data — a first session with a tap, time away in the
// background, the pay-out on return, a state dump, a screenshot, and the quit path's save.
#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/HeadlessScript.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using mg::app::ParseScript;
using mg::app::ScriptError;
using mg::app::ScriptStep;

namespace {

TEST(ScriptParse, ReadsEveryActionAndSkipsCommentsAndBlankLines) {
    const auto steps = ParseScript(
        "# warm up\n"
        "frames 10\n"
        "\n"
        "frames 3 0.5   # slow ones\n"
        "wait 1200\n"
        "click UGUI/Panels/MainPanel/Buttons/OpenPop\n"
        "type UGUI/Popups/FreeGiftPop/Code  MG 2026 \n"
        "pause\nresume\nfocus-lost\nfocus-gained\n"
        "dump state.json\nscreenshot shot.png\nquit",
        "t.txt");
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Frames);
    EXPECT_EQ(steps[0].frames, 10);
    EXPECT_DOUBLE_EQ(steps[0].seconds, 1.0 / 60.0);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_DOUBLE_EQ(steps[1].seconds, 0.5);
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_DOUBLE_EQ(steps[2].seconds, 1200.0);
    EXPECT_EQ(steps[3].path, "UGUI/Panels/MainPanel/Buttons/OpenPop");
    EXPECT_EQ(steps[4].kind, ScriptStep::Kind::Type);
    EXPECT_EQ(steps[4].text, "MG 2026");  // the rest of the line, inner spaces kept
    EXPECT_EQ(steps[6].kind, ScriptStep::Kind::Resume);
    EXPECT_EQ(steps[8].kind, ScriptStep::Kind::FocusGained);
    EXPECT_EQ(steps[9].path, "state.json");
    EXPECT_EQ(steps[11].kind, ScriptStep::Kind::Quit);
    EXPECT_EQ(steps[11].line, 14);

    // '#' starts a comment only where it starts a word.
    const auto typed = ParseScript("type UGUI/Code ab#1 #the code\n", "t.txt");
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].text, "ab#1");
}

TEST(ScriptParse, ATypoNamesItsLine) {
    const struct {
        const char* script;
        const char* message;
    } cases[] = {
        {"frames 1\njump 3", "t.txt:2: unknown action 'jump'"},
        {"frames ten", "t.txt:1: frames needs a whole number of frames, got 'ten'"},
        {"frames -1", "frames needs a whole number"},
        {"frames 2 fast", "the frame time step needs a number of seconds"},
        {"wait -5", "t.txt:1: wait needs a number of seconds of at least 0, got '-5'"},
        {"wait", "wait needs a number of seconds"},
        {"click", "click needs a scene path"},
        {"screenshot", "screenshot needs a file"},
        {"type OnlyAPath", "type needs a scene path and the text"},
        {"\n\npause now", "t.txt:3: unexpected 'now' after pause"},
        {"frames 3 0.5 more", "unexpected 'more' after frames"},
        {"wait 1e12", "t.txt:1: wait is at most 315360000 s, got 1e12"},
        {"frames 1 1e30", "the frame time step is at most 3600 s"},
        {"quit\nframes 1", "t.txt:2: nothing can follow quit (line 1)"},
    };
    for (const auto& c : cases) {
        try {
            ParseScript(c.script, "t.txt");
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << " -> " << e.what();
        }
    }
}

TEST(ScriptRun, ASessionWithTimeAwayPaysOutOnReturnAndSaves) {
    const fs::path dir = mg::app::test::Fresh("script_run");
    fs::create_directories(dir);
    const fs::path data = dir / "data";
    std::ofstream(dir / "play.txt") << "frames 10 0.1\n"
                                       "click UGUI/Panels/MainPanel/Buttons/Settingbtn\n"
                                       "frames 30\n"
                                       "screenshot " + (dir / "pop.png").string() + "\n"
                                       "pause\n"
                                       "wait 1200\n"
                                       "resume\n"
                                       "dump " + (dir / "state.json").string() + "\n";
    ASSERT_EQ(mg::app::Main({"script", "--skip-start", (dir / "play.txt").string(), "--data-dir", data.string(), "--seed", "1", "--now",
                             "2026-03-14 09:30:00"}),
              0);
    const std::string log = mg::app::test::ReadAll(data / "mousegang.log");
    EXPECT_NE(log.find("找不到存档"), std::string::npos);
    EXPECT_NE(log.find("打开页面 HangupPop: 20分钟"), std::string::npos) << log;
    EXPECT_NE(log.find("挂机时间1200秒"), std::string::npos) << log;
    EXPECT_GT(fs::file_size(dir / "pop.png"), 0u);

    simdjson::dom::parser parser;
    // Ten frames of 0.1 s, then twenty minutes away; the quit path stamps the same time.
    const simdjson::dom::element dumped = parser.load((dir / "state.json").string());
    EXPECT_EQ(std::string_view(dumped["Time"].get_string().value()), "2026-03-14 09:50:01");
    const simdjson::dom::element saved = parser.load((data / "PlayerData.json").string());
    EXPECT_EQ(std::string_view(saved["Time"].get_string().value()), "2026-03-14 09:50:01");
    fs::remove_all(dir);
}

// A first session at 09:30 that leaves a save owning the first industry (10 money every 5 s).
void FirstSessionWithAnIndustry(const fs::path& dir, const fs::path& data) {
    fs::create_directories(dir);
    std::ofstream(dir / "first.txt") << "frames 1\n";
    ASSERT_EQ(mg::app::Main({"script", "--skip-start", (dir / "first.txt").string(), "--data-dir", data.string(), "--now",
                             "2026-03-14 09:30:00"}),
              0);
    ASSERT_TRUE(mg::app::test::Patch(data / "PlayerData.json", "\"IndustryList\":{}",
                                     "\"IndustryList\":{\"1\":{\"Id\":1,\"Income\":{\"id\":10001,\"num\":10.0},"
                                     "\"Cycle\":5.0,\"isUnlock\":true}}"));
}

// Runs `steps` as a session at 09:50 on `data` and returns the money the dumped state holds.
double MoneyAfter(const fs::path& dir, const fs::path& data, const std::string& steps) {
    std::ofstream(dir / "back.txt") << steps << "dump " + (dir / "state.json").string() + "\n";
    EXPECT_EQ(mg::app::Main({"script", "--skip-start", (dir / "back.txt").string(), "--data-dir", data.string(), "--now",
                             "2026-03-14 09:50:00"}),
              0);
    simdjson::dom::parser parser;
    const simdjson::dom::element state = parser.load((dir / "state.json").string());
    return double(state["Package"]["10001"]["num"]);
}

// A player who owns the first industry comes back after twenty minutes: the hang-up pop-up
// offers 48 cycles of 10 money, and collecting it (or watching the video for three times as
// much) pays and shows the reward pop-up.
TEST(ScriptRun, ComingBackShowsTheIncomeOnScreenAndPaysIt) {
    const struct {
        const char* name;
        const char* take;  // the steps that take the money
        double money;
    } cases[] = {
        {"collect", "click UGUI/Popups/HangupPop/Window/Collect\n", 10480},
        // The video loads in 1 s and plays for 5 s; meanwhile the industry earns one 5 s cycle.
        {"video", "frames 90\nclick UGUI/Popups/HangupPop/Window/Video\nframes 400\n", 10000 + 3 * 480 + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = mg::app::test::Fresh(std::string("script_return_") + c.name);
        const fs::path data = dir / "data";
        FirstSessionWithAnIndustry(dir, data);
        const double money = MoneyAfter(dir, data,
                                        std::string("frames 1\n") + c.take +
                                            "frames 30\n"
                                            "click UGUI/Popups/CommonRewardPop/Window/Close\n"
                                            "frames 30\n");
        EXPECT_DOUBLE_EQ(money, c.money);
        const std::string log = mg::app::test::ReadAll(data / "mousegang.log");
        EXPECT_NE(log.find("打开页面 HangupPop: 20分钟 10001×480"), std::string::npos) << log;
        fs::remove_all(dir);
    }
}

// Going away twice before the first offer is taken: the second offer waits behind the first
// and both are paid. Away, the game does not tick, so ten minutes without the focus pay once,
// through the pop-up (24 cycles), not also through the frames.
TEST(ScriptRun, TimeAwayIsPaidOnceAndEveryOfferIsKept) {
    const fs::path dir = mg::app::test::Fresh("script_twice");
    const fs::path data = dir / "data";
    FirstSessionWithAnIndustry(dir, data);
    const double twice = MoneyAfter(dir, data,
                                    "frames 1\n"
                                    "pause\nwait 1200\nresume\nframes 1\n"
                                    // The reward pop-up above it takes taps until it is closed.
                                    "click UGUI/Popups/HangupPop/Window/Collect\nframes 30\n"
                                    "click UGUI/Popups/CommonRewardPop/Window/Close\nframes 30\n"
                                    "click UGUI/Popups/HangupPop/Window/Collect\nframes 30\n"
                                    "click UGUI/Popups/CommonRewardPop/Window/Close\nframes 30\n");
    EXPECT_DOUBLE_EQ(twice, 10000 + 480 + 480);

    FirstSessionWithAnIndustry(dir, data / ".." / "data2");
    const double away = MoneyAfter(dir, data / ".." / "data2",
                                   "frames 1\n"
                                   "click UGUI/Popups/HangupPop/Window/Collect\nframes 30\n"
                                   "click UGUI/Popups/CommonRewardPop/Window/Close\nframes 30\n"
                                   "focus-lost\nframes 600 1\nfocus-gained\nframes 1\n"
                                   "click UGUI/Popups/HangupPop/Window/Collect\nframes 1\n");
    EXPECT_DOUBLE_EQ(away, 10000 + 480 + 240);
    fs::remove_all(dir);
}

TEST(ScriptRun, AStepThatCannotBeDoneFailsWithItsLine) {
    const fs::path dir = mg::app::test::Fresh("script_fail");
    fs::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "frames 1\nclick UGUI/Panels/MainPanel/Buttons/Nowhere\nquit\n";
    std::ofstream(dir / "typo.txt") << "frames 1\nclik UGUI\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"script", "--skip-start", (dir / "bad.txt").string(), "--data-dir", (dir / "data").string()}), 1);
    const std::string failed = testing::internal::GetCapturedStderr();
    EXPECT_NE(failed.find("line 2: nothing to click at 'UGUI/Panels/MainPanel/Buttons/Nowhere'"), std::string::npos) << failed;

    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"script", "--skip-start", (dir / "typo.txt").string(), "--data-dir", (dir / "typo").string()}), 2);
    const std::string typo = testing::internal::GetCapturedStderr();
    EXPECT_NE(typo.find("typo.txt:2: unknown action 'clik'"), std::string::npos) << typo;
    EXPECT_FALSE(fs::exists(dir / "typo")) << "nothing runs before the whole script is read";

    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"script", "--skip-start", dir.string(), "--data-dir", (dir / "folder").string()}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
    // A data folder that cannot be written: the run says the save was not written.
    std::ofstream(dir / "short.txt") << "frames 1\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(mg::app::Main({"script", "--skip-start", (dir / "short.txt").string(), "--data-dir", "/proc/mg_no_such_folder"}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the save could not be written"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
