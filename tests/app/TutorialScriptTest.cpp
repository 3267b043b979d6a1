// The tutorial in `mousegang script`: a script sees it only when it asks with --tutorial, and
// then it blocks every tap but the overlay's own, as it blocks a player's; without it a new game
// goes straight to the screens and records no guide.
#include "AppTestSupport.h"
#include "app/Commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct ScriptRunResult {
    int rc;
    std::string state;  // the dumped player state
};

ScriptRunResult Script(const fs::path& dir, const std::string& actions, bool tutorial) {
    fs::create_directories(dir);
    std::ofstream(dir / "play.txt") << actions << "dump " << (dir / "state.json").string() << "\n";
    std::vector<std::string> args{"script", "--skip-start", (dir / "play.txt").string(), "--data-dir", (dir / "data").string(),
                                  "--now", "2026-03-14 09:30:00"};
    if (tutorial) args.push_back("--tutorial");
    testing::internal::CaptureStderr();
    const int rc = mg::app::Main(args);
    testing::internal::GetCapturedStderr();
    return {rc, fs::exists(dir / "state.json") ? mg::app::test::ReadAll(dir / "state.json") : std::string()};
}

TEST(TutorialScript, ShownOnlyWhenAskedForAndThenOnlyItsOverlayTakesTaps) {
    const fs::path dir = mg::app::test::Fresh("tutorial_script");
    const ScriptRunResult asked = Script(dir / "asked",
                             "frames 5\nclick UGUI/Guide/GuideDialogueCpt/maskBtn\nframes 2\n"
                             "click UGUI/Guide/GuideDialogueCpt/maskBtn\nframes 2\n", true);
    EXPECT_EQ(asked.rc, 0);
    EXPECT_NE(asked.state.find("\"GuideList\":[1]"), std::string::npos) << asked.state;

    // The settings button lies under the dialogue: the tap does not reach it.
    const ScriptRunResult blocked = Script(dir / "blocked", "frames 5\nclick UGUI/Panels/MainPanel/Buttons/Settingbtn\n", true);
    EXPECT_EQ(blocked.rc, 1);

    const ScriptRunResult plain = Script(dir / "plain", "frames 5\nclick UGUI/Panels/MainPanel/Buttons/Settingbtn\nframes 30\n", false);
    EXPECT_EQ(plain.rc, 0);
    EXPECT_NE(plain.state.find("\"GuideList\":[]"), std::string::npos) << plain.state;
    fs::remove_all(dir);
}

}  // namespace
