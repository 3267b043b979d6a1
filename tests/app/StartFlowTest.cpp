// The start by `mousegang script`, end to end, from a fresh data folder and fresh preferences:
// privacy → sign-in screen → start button → loading → main panel, read with the `scene`
// action; the next start signs in silently; declining the policy or cancelling the sign-in
// ends the game without a save; a minor's day running out hides the start button while the
// start screen is up; the window without a display says what to use instead.
#include "AppTestSupport.h"
#include "app/Commands.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

using test::EnvVar;

// Plays the start of the game from scripts and checks what each run leaves behind. Script writes
// its text to a file and runs a whole session through Main; the scene steps in it write JSON
// snapshots at chosen frames, and Read looks up single nodes in them after the run has ended.
// Save, log and preferences stay in one folder for the length of a test, so a second Script call
// there acts as the next start. SceneNode keeps a node that is absent apart from one that is there
// but hidden.
struct SceneNode {
    bool found = false;
    bool visible = false;
    bool tappable = false;
    std::string text;
};

// Returns the first node whose whole path matches, or a SceneNode with every flag false if there
// is none. A node must carry "visible" and "tappable", as converting a missing value to bool
// throws in simdjson, but its text may be missing.
SceneNode Read(const fs::path& sceneFile, std::string_view path) {
    simdjson::dom::parser parser;
    const simdjson::dom::element doc = parser.load(sceneFile.string());
    for (simdjson::dom::element node : doc["nodes"].get_array()) {
        if (std::string_view(node["path"].get_string().value()) != path) continue;
        SceneNode n{true, bool(node["visible"]), bool(node["tappable"]), ""};
        std::string_view text;
        // The error code is asked for here so that a node without text does not throw. The text is
        // copied because the view points into memory of the parser, which ends with this function.
        if (node["text"].get_string().get(text) == simdjson::SUCCESS) n.text = std::string(text);
        return n;
    }
    return {};
}

class StartFlowTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so dir has to stand before data,
    // which is built from it.
    fs::path dir = test::Fresh("start_flow");
    fs::path data = dir / "data";
    std::optional<EnvVar> config;

    void SetUp() override {
        fs::create_directories(dir);
        // Leads the preferences into the test's own folder, so a start finds only what an earlier
        // run of the same test stored.
        config.emplace("XDG_CONFIG_HOME", (dir / "config").c_str());
    }
    void TearDown() override {
        config.reset();
        fs::remove_all(dir);
    }
    // Returns Main's exit code. Without --skip-start the run begins at the start screen, and the
    // fixed seed and clock make runs repeatable.
    int Script(const std::string& name, const std::string& text, const std::string& assets = MG_DEFAULT_ASSETS) {
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before Main reads it.
        std::ofstream(dir / name) << text;
        return Main({"script", (dir / name).string(), "--data-dir", data.string(), "--assets", assets, "--seed", "3",
                     "--now", "2026-03-14 20:30:00"});
    }
    fs::path At(const std::string& name) const { return dir / name; }
    std::string Log() const { return test::ReadAll(data / "mousegang.log"); }
};

TEST_F(StartFlowTest, FromAFreshInstallationThroughPrivacySignInAndLoadingToTheMainPanel) {
    // Link2 is tapped before Confirm because the tap gives the log its web page line, checked
    // below. After the start button the bar gains one percent a frame: 50 frames show it half
    // full, and 60 more take it past 100 to the main panel.
    const std::string first = "frames 2\nscene " + At("privacy.json").string() +
                              "\nclick Init/POP/PrivacyPolicyPop/Window/Link2"
                              "\nclick Init/POP/PrivacyPolicyPop/Window/Confirm\nframes 20\nscene " +
                              At("signin.json").string() + "\nclick SignInPop/Window/SignIn\nframes 5\nscene " +
                              At("start.json").string() + "\nclick Init/root/LoginPanel/Start\nframes 50\nscene " +
                              At("loading.json").string() + "\nframes 60\nscene " + At("main.json").string() +
                              "\ndump " + At("state.json").string() + "\n";
    ASSERT_EQ(Script("first.txt", first), 0);

    EXPECT_TRUE(Read(At("privacy.json"), "Init/POP/PrivacyPolicyPop/Window/Confirm").tappable);
    EXPECT_FALSE(Read(At("privacy.json"), "Init/root/LoginPanel/Start").visible);
    EXPECT_TRUE(Read(At("signin.json"), "SignInPop/Window/SignIn").tappable);
    // Asks for found and not visible: once confirmed, the pop-up has to be gone from the scene,
    // not just hidden.
    EXPECT_FALSE(Read(At("signin.json"), "Init/POP/PrivacyPolicyPop").found);
    EXPECT_FALSE(Read(At("signin.json"), "Init/root/LoginPanel/Start").visible) << "not signed in yet";
    EXPECT_TRUE(Read(At("start.json"), "Init/root/LoginPanel/Start").tappable);
    EXPECT_FALSE(Read(At("start.json"), "SignInPop").found);
    const SceneNode percent = Read(At("loading.json"), "UGUI/LoadingPanel/DownRoot/SliderT");
    EXPECT_TRUE(percent.visible);
    EXPECT_EQ(percent.text, "50%") << "one percent a frame";
    EXPECT_FALSE(Read(At("loading.json"), "UGUI/Panels/MainPanel").found) << "the main panel waits for 100 %";
    EXPECT_TRUE(Read(At("main.json"), "UGUI/Panels/MainPanel").visible);
    EXPECT_FALSE(Read(At("main.json"), "Init").found) << "the start scene went";
    EXPECT_FALSE(Read(At("main.json"), "UGUI/LoadingPanel").found);
    EXPECT_EQ(Read(At("main.json"), "UGUI/ResourceBar/Money/Text").text, "10K");
    EXPECT_TRUE(fs::exists(At("state.json")));
    EXPECT_TRUE(fs::exists(data / "PlayerData.json")) << "the quit path saved";

    const std::string log = Log();
    for (const char* line : {"打开网页 https://", "当前未登录", "登录成功: {\"openId\":", "code: 500 error Message:",
                             "开始游戏", "加载Loading", "记录页面MainPanel", "离线"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    // Positions in the log stand for order in time, since lines are written as things happen.
    EXPECT_LT(log.find("开始游戏"), log.find("记录页面MainPanel"));
    // A missing line would give npos, the largest value, and the comparison below would then pass
    // for the wrong reason.
    ASSERT_NE(log.find("找不到存档"), std::string::npos);
    EXPECT_LT(log.find("记录页面MainPanel"), log.find("找不到存档")) << "the main panel is there before the player";
    const std::string prefs = test::ReadAll(dir / "config" / "mousegang" / "prefs.json");
    // This stored key is what the next start relies on to leave the policy out.
    EXPECT_NE(prefs.find("\"Common:PrivacyPolicy\""), std::string::npos) << prefs;

    // The next start: no policy, no sign-in screen, straight to the start button.
    ASSERT_EQ(Script("again.txt", "frames 3\nscene " + At("again.json").string() +
                                      "\nclick Init/root/LoginPanel/Start\nframes 105\nscene " + At("main2.json").string() + "\n"),
              0);
    EXPECT_FALSE(Read(At("again.json"), "Init/POP/PrivacyPolicyPop").found);
    EXPECT_FALSE(Read(At("again.json"), "SignInPop").found);
    // The second script waits 105 frames after the start button: 100 for the bar and five to
    // spare.
    EXPECT_TRUE(Read(At("main2.json"), "UGUI/Panels/MainPanel").visible);
    EXPECT_NE(Log().find("已登录"), std::string::npos);
}

// Going away while the bar loads (the player not online yet) neither saves nor pays out: the
// save of the last session is read afterwards as it was.
TEST_F(StartFlowTest, GoingAwayWhileLoadingLeavesTheSaveAlone) {
    // A first complete start, needed only for the save it leaves.
    ASSERT_EQ(Script("first.txt", "frames 1\nclick Init/POP/PrivacyPolicyPop/Window/Confirm\nframes 10\n"
                                  "click SignInPop/Window/SignIn\nframes 5\nclick Init/root/LoginPanel/Start\nframes 105\n"),
              0);
    // A new player has 10000, so 77777 can come only from this file. A save written during loading
    // would replace it, and a pay-out would change it.
    ASSERT_TRUE(test::Patch(data / "PlayerData.json", "\"10001\":{\"num\":10000.0", "\"10001\":{\"num\":77777.0"));
    // The time away begins after ten frames, with the bar at about a tenth. Both ways of leaving
    // are tried, pause and loss of focus, and then the loading is allowed to finish.
    ASSERT_EQ(Script("away.txt", "frames 3\nclick Init/root/LoginPanel/Start\nframes 10\npause\nwait 60\nresume\n"
                                 "focus-lost\nfocus-gained\nframes 105\ndump " + At("state.json").string() + "\n"),
              0);
    simdjson::dom::parser parser;
    const simdjson::dom::element state = parser.load(At("state.json").string());
    EXPECT_EQ(double(state["Package"]["10001"]["num"]), 77777.0);
}

TEST_F(StartFlowTest, DecliningThePolicyOrCancellingTheSignInEndsTheGameWithoutASave) {
    // A click on a path that does not exist fails a script that is still running. Exit code 0
    // therefore shows that the game had ended before it reached that last step.
    EXPECT_EQ(Script("decline.txt", "frames 1\nclick Init/POP/PrivacyPolicyPop/Window/Cancel\nframes 5\nclick Nowhere\n"), 0);
    EXPECT_FALSE(fs::exists(data / "PlayerData.json"));
    EXPECT_FALSE(fs::exists(dir / "config" / "mousegang" / "prefs.json")) << "nothing was stored";

    // Confirm can be tapped here only because the declined run stored nothing and the policy is
    // shown again; otherwise this click would fail the script.
    EXPECT_EQ(Script("cancel.txt", "frames 1\nclick Init/POP/PrivacyPolicyPop/Window/Confirm\nframes 10\n"
                                   "click SignInPop/Window/Cancel\nframes 5\nclick Nowhere\n"),
              0);
    EXPECT_NE(Log().find("encounter exception:80002"), std::string::npos);
    EXPECT_NE(Log().find("登录取消"), std::string::npos);
    EXPECT_FALSE(fs::exists(data / "PlayerData.json"));
}

TEST_F(StartFlowTest, AMinorsDayRunningOutHidesTheStartButtonOnTime) {
    // The settings are changed in a copy, so the bundled data stays as it is for other tests.
    // TearDown removes only dir, which is why the copy is deleted at the end of this test.
    const fs::path assets = test::CopyOfAssets("start_flow_minor");
    ASSERT_TRUE(test::Patch(assets / "settings.json", "\"Account\": \"adult\"", "\"Account\": \"minor\""));
    // One minute instead of sixty keeps the run short enough to play through to the limit.
    ASSERT_TRUE(test::Patch(assets / "settings.json", "\"MinutesPerDay\": 60", "\"MinutesPerDay\": 1"));
    // Frames last 1/60 s. From the sign-in tap, 5 + 3580 frames make 59.75 s, just inside the
    // minute, and 30 more make 60.25 s, just past it. No tap comes in between, so the button must
    // vanish by itself.
    const std::string script = "frames 1\nclick Init/POP/PrivacyPolicyPop/Window/Confirm\nframes 10\n"
                               "click SignInPop/Window/SignIn\nframes 5\nscene " + At("allowed.json").string() +
                               "\nframes 3580\nscene " + At("still.json").string() +
                               "\nframes 30\nscene " + At("barred.json").string() + "\n";
    EXPECT_EQ(Script("minor.txt", script, assets.string()), 0);
    EXPECT_TRUE(Read(At("allowed.json"), "Init/root/LoginPanel/Start").visible);
    EXPECT_TRUE(Read(At("still.json"), "Init/root/LoginPanel/Start").visible) << "a second of the minute is left";
    EXPECT_FALSE(Read(At("barred.json"), "Init/root/LoginPanel/Start").visible);
    EXPECT_NE(Log().find("code: 1050"), std::string::npos);
    fs::remove_all(assets);
}

TEST(PlayWithoutDisplay, SaysSoInOneLineAndNamesTheCommandsThatWork) {
    const fs::path dir = test::Fresh("no_display");
    // A window could come up through X11, Wayland or a driver named to SDL, so all three variables
    // are taken away; on a desktop the game would otherwise open.
    EnvVar x11("DISPLAY", nullptr);
    EnvVar wayland("WAYLAND_DISPLAY", nullptr);
    EnvVar driver("SDL_VIDEODRIVER", nullptr);
    testing::internal::CaptureStderr();
    // With options but no command name, Main takes the way that opens the window.
    EXPECT_NE(Main({"--data-dir", (dir / "data").string()}), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("mousegang headless"), std::string::npos) << err;
    EXPECT_NE(err.find("mousegang script"), std::string::npos) << err;
    // One line break in all means the message is a single finished line with nothing else printed
    // around it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing was started";
}

}  // namespace
}  // namespace mg::app
