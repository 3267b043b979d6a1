// The start scene on the bundled templates: the privacy consent (stored or not, accepted,
// declined, its links), the start button following the sign-in status while the start screen
// is up, a barred player's press, pressing start twice, and the start sequence's order once
// the main scene is active (the main panel first, filled last).
#include "framework/AudioManager.h"
#include "framework/InfoPage.h"
#include "framework/LoadManager.h"
#include "framework/LoginManager.h"
#include "host/Log.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/platform/LoggingUrlOpener.h"
#include "host/ui/AppLifecycle.h"
#include "host/ui/Button.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/LocalSceneLoader.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "framework/AddressManager.h"
#include "screens/GameScreens.h"
#include "screens/start/Init.h"
#include "screens/start/LoginPanel.h"
#include "screens/start/StartServices.h"
#include "state/PlayerPrefsManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace mg {
namespace {

namespace hp = host::platform;

// A sign-in that is always signed in, answering at Deliver(); a play-time service that only
// records its checks, the test reporting the codes.
class SignedIn final : public hp::SignInService {
public:
    void Init(const std::string&, bool, bool) override {}
    void GetAccessToken(std::function<void(hp::SignInAnswer<std::string>)> a) override {
        ++tokenQueries;
        // The answer waits in due until Deliver, so a test can look at the screen while sign-in is
        // still pending.
        due.push_back([a] { a(std::string("t")); });
    }
    void GetCachedProfile(std::function<void(hp::SignInAnswer<hp::SignInProfile>)> a) override {
        due.push_back([a] { a(hp::SignInProfile{"id", "甲"}); });
    }
    void FetchProfile(std::function<void(hp::SignInAnswer<hp::SignInProfile>)> a) override { GetCachedProfile(a); }
    void SignIn(std::function<void(hp::SignInAnswer<std::string>)> a) override { due.push_back([a] { a(std::string("t")); }); }
    // An answer may ask the next question and so add to due while the loop runs. Each entry is
    // therefore copied out and erased before it is called, and the loop goes on until the whole
    // chain is answered.
    void Deliver() {
        while (!due.empty()) {
            auto next = due.front();
            due.erase(due.begin());
            next();
        }
    }
    int tokenQueries = 0;
    std::vector<std::function<void()>> due;
};

class Reporting final : public hp::PlayTimeService {
public:
    // Until Init has handed over the callback, report is empty and calling it throws
    // std::bad_function_call.
    void Init(const hp::PlayTimeConfig&, hp::PlayTimeCallback cb) override { report = std::move(cb); }
    void StartUp(const std::string&, bool) override { ++checks; }
    hp::PlayTimeCallback report;
    int checks = 0;
};

// A main panel that records when it is filled.
class FakeMainPanel final : public Page, public InfoPage {
public:
    explicit FakeMainPanel(std::vector<std::string>& order) : order_(order) {}
    void ApplyInfo() override { order_.push_back("ApplyInfo"); }

private:
    // Refers to the fixture's order, which is destroyed before the scene that owns this panel, so
    // a destructor here must not use it.
    std::vector<std::string>& order_;
};

// Puts the start scene together from real templates, preferences and managers, with fakes for
// sign-in, play time, sound and the browser. Members are destroyed in reverse order of declaration
// and several hold references to earlier ones, so a new member belongs after whatever it uses.
class StartScreenTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running side by side from sharing stored
    // consent.
    std::filesystem::path prefsFile =
        std::filesystem::temp_directory_path() / ("mg_start_prefs_" + std::to_string(::getpid()) + ".json");
    host::Assets assets{MG_DEFAULT_ASSETS};
    host::Log log;
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets{assets};
    host::TemplateLibrary templates{assets, registry, sheets};
    AddressManager addresses{assets, templates, sheets};
    host::SilentAudioDevice silence;
    std::unique_ptr<PlayerPrefsManager> prefs;
    host::Scene scene;
    host::AppLifecycle life;
    host::LocalSceneLoader scenes;
    hp::LoggingUrlOpener urls{log};
    SignedIn signIn;
    Reporting playTime;
    std::unique_ptr<LoginManager> login;
    std::unique_ptr<StartServices> services;
    std::vector<std::string> order;
    std::vector<std::string> tips;
    int quits = 0;
    int loadsMade = 0;
    // Null until the first start asks for it; the scene owns the object.
    LoadManager* loads = nullptr;

    void SetUp() override {
        // A file left behind by an aborted run could hold a stored consent, which would hide the
        // pop-up.
        std::filesystem::remove(prefsFile);
        prefs = std::make_unique<PlayerPrefsManager>(prefsFile, log);
        GameScreens::RegisterScreenComponents(registry);
        // The loading panel and the main panel are both looked up or added under this node.
        scene.Root().AddChild(std::make_unique<host::Node>("UGUI"));
        AudioManager& audio = scene.Root().AddChild(std::make_unique<host::Node>("AudioManager"))
                                  .AddComponent<AudioManager>(addresses, *prefs, silence);
        login = std::make_unique<LoginManager>("mg7k2q9x4w1p8r3t6z",
                                               LoginManager::Services{signIn, playTime, log, [this] { ++quits; }});
        // Plays the part of the scene change: activating MainScene removes the start scene and the
        // loading panel, and the entry in order marks that moment against the start steps.
        scenes.Add("MainScene", [this] {
            order.push_back("activated");
            scene.Find("Init")->Destroy();
            scene.Find("UGUI/LoadingPanel")->Destroy();
        });
        // The steps are given by position. Each one writes its name to order, so swapping two of
        // them here would show up as a wrong sequence.
        StartSteps steps{[this]() -> Page* {
                             order.push_back("openMainPanel");
                             auto& node = scene.Find("UGUI")->AddChild(std::make_unique<host::Node>("MainPanel"));
                             return &node.AddComponent<FakeMainPanel>(order);
                         },
                         [this] { order.push_back("initTables"); }, [this] { order.push_back("online"); },
                         [this] { order.push_back("dailyCheck"); }, [this] { order.push_back("afterStart"); }};
        services = std::make_unique<StartServices>(StartServices{
            *login, *prefs, urls, "https://example.com/privacy", templates, audio, log,
            [this](const std::string& t) { tips.push_back(t); }, [this] { ++quits; },
            [this]() -> LoadManager& {
                // Made on first request and reused afterwards, so loadsMade stays 0 if no start
                // got through and would not count a second request.
                if (!loads) {
                    ++loadsMade;
                    loads = &scene.Root().AddChild(std::make_unique<host::Node>("MonoSingRoot")).AddComponent<LoadManager>(
                        LoadManager::Services{&scene, &templates, &scenes, &life, &log, {}});
                }
                return *loads;
            },
            steps});
    }
    void TearDown() override { std::filesystem::remove(prefsFile); }

    void Run() { scene.Root().AddChild(Init::Make(*services), 0).GetComponent<Init>()->Run(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Update(1.0f / 60.0f);
    }
    // Null when the path does not exist; the tests click the result directly, so a wrong path
    // crashes instead of failing an expectation.
    host::Button* ButtonAt(const char* path) {
        host::Node* node = scene.Find(path);
        return node ? node->GetComponent<host::Button>() : nullptr;
    }
    // Find also returns inactive nodes, which lets the tests read ActiveSelf on a hidden button.
    host::Node* Start() { return scene.Find("Init/root/LoginPanel/Start"); }
};

TEST_F(StartScreenTest, WithoutConsentSignInWaitsForTheAcceptAndStoresIt) {
    Run();
    Frames(1);
    ASSERT_NE(scene.Find("Init/root/LoginPanel"), nullptr);
    ASSERT_NE(scene.Find("Init/POP/PrivacyPolicyPop"), nullptr);
    EXPECT_EQ(signIn.tokenQueries, 0) << "no sign-in before the player accepts";

    ButtonAt("Init/POP/PrivacyPolicyPop/Window/Link1")->Click();
    ButtonAt("Init/POP/PrivacyPolicyPop/Window/Link2")->Click();
    EXPECT_EQ(log.Count("打开网页 https://example.com/privacy"), 2u);

    ButtonAt("Init/POP/PrivacyPolicyPop/Window/Confirm")->Click();
    ButtonAt("Init/POP/PrivacyPolicyPop/Window/Confirm")->Click();  // while it plays its way out
    EXPECT_EQ(prefs->CommonGetInt("PrivacyPolicy", 0), 1);
    // A second manager reads the same file, so this sees what is on disk and not what the first
    // one holds in memory.
    EXPECT_EQ(PlayerPrefsManager(prefsFile, log).CommonGetInt("PrivacyPolicy", 0), 1) << "written at once";
    // Still one query after two clicks on Confirm: the click during the closing animation must not
    // start a second sign-in.
    EXPECT_EQ(signIn.tokenQueries, 1);
    // Half a second at 60 frames per second, enough for the pop-up to finish closing and be
    // removed.
    Frames(30);
    EXPECT_EQ(scene.Find("Init/POP/PrivacyPolicyPop"), nullptr);
    EXPECT_EQ(quits, 0);
}

TEST_F(StartScreenTest, WithConsentStoredThePopUpNeverShowsAndSignInStartsAtOnce) {
    // Has to be stored before Run, which decides there and then between the pop-up and the
    // sign-in.
    prefs->CommonSetInt("PrivacyPolicy", 1);
    Run();
    EXPECT_EQ(scene.Find("Init/POP/PrivacyPolicyPop"), nullptr);
    EXPECT_EQ(signIn.tokenQueries, 1);
}

TEST_F(StartScreenTest, DecliningQuitsAndStoresNothing) {
    Run();
    ButtonAt("Init/POP/PrivacyPolicyPop/Window/Cancel")->Click();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(prefs->CommonGetInt("PrivacyPolicy", 0), 0);
    EXPECT_EQ(signIn.tokenQueries, 0);
}

TEST_F(StartScreenTest, TheStartButtonFollowsTheStatusWhileTheStartScreenIsUp) {
    prefs->CommonSetInt("PrivacyPolicy", 1);
    Run();
    ASSERT_NE(Start(), nullptr);
    EXPECT_FALSE(Start()->ActiveSelf()) << "hidden until signed in";
    // Runs the whole chain of token and profile answers, at the end of which the play-time check
    // has been started once.
    signIn.Deliver();
    EXPECT_EQ(playTime.checks, 1);
    struct Step {
        int32_t code;
        bool shown;
    };
    // 500 comes back between the hiding codes so that 1030 and 1050 each act on a visible button.
    // 1001 follows 1050 directly, so it shows that the button stays hidden. 4321 follows 500 and
    // shows that a code outside the others leaves the button up.
    for (const Step& s : {Step{500, true}, Step{1030, false}, Step{500, true}, Step{1050, false}, Step{1001, false},
                          Step{500, true}, Step{4321, true}}) {
        SCOPED_TRACE(s.code);
        playTime.report(s.code, "");
        Frames(1);
        EXPECT_EQ(Start()->ActiveSelf(), s.shown) << "within one frame";
    }
}

TEST_F(StartScreenTest, ABarredPressShowsTheTipAndStartsNothing) {
    prefs->CommonSetInt("PrivacyPolicy", 1);
    Run();
    playTime.report(1050, "");
    auto* panel = scene.Find("Init/root/LoginPanel")->GetComponent<LoginPanel>();
    // Called on the panel directly because the barred status hides the button; the press must be
    // refused by StartGame itself.
    panel->StartGame();
    EXPECT_EQ(tips, std::vector<std::string>{LoginPanel::kBarredTip});
    EXPECT_EQ(loadsMade, 0);
    EXPECT_FALSE(panel->Started());
}

TEST_F(StartScreenTest, StartRunsOnceAndTheSequenceKeepsItsOrder) {
    prefs->CommonSetInt("PrivacyPolicy", 1);
    Run();
    playTime.report(500, "");
    Frames(1);
    ASSERT_TRUE(Start()->ActiveSelf());
    ButtonAt("Init/root/LoginPanel/Start")->Click();
    EXPECT_TRUE(log.Contains("开始游戏"));
    EXPECT_FALSE(Start()->ActiveSelf()) << "hidden at the first press";
    // Bypasses the hidden button, so the guard against a double start has to sit in StartGame.
    scene.Find("Init/root/LoginPanel")->GetComponent<LoginPanel>()->StartGame();  // a second press that still arrives
    playTime.report(500, "");  // a later verdict does not bring the button back
    Frames(1);
    EXPECT_FALSE(Start()->ActiveSelf());
    EXPECT_EQ(loadsMade, 1);
    EXPECT_EQ(log.Count("开始游戏"), 1u);

    // With the frame above this makes 100 since the press, and culload stands at 100: one per
    // frame.
    Frames(99);
    EXPECT_EQ(loads->culload, 100);
    EXPECT_TRUE(order.empty()) << "the frame that shows 100 % comes before the scene changes";
    Frames(1);
    // The panel is opened first but filled by ApplyInfo only after the tables, the online step and
    // the daily check, so it shows the data they leave behind.
    EXPECT_EQ(order, (std::vector<std::string>{"activated", "openMainPanel", "initTables", "online", "dailyCheck",
                                               "ApplyInfo", "afterStart"}));
    EXPECT_EQ(scene.Find("Init"), nullptr) << "the start scene went";
    EXPECT_EQ(scene.Find("UGUI/LoadingPanel"), nullptr);
    // Further frames must not run the sequence again; the seven entries stay seven.
    Frames(5);
    EXPECT_EQ(order.size(), 7u) << "once";
}

}  // namespace
}  // namespace mg
