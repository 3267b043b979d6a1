// The loading screen and the application hooks: the bar rises one percent a frame towards the
// load's progress, the scene may activate only once the bar shows 100 %, the finishing
// function runs after activation and only then; a second load while one runs is refused; a
// missing loading screen is logged; the hooks save on the way out and pay out on the way back,
// each on its own.
#include "TemplateWorld.h"
#include "framework/LoadManager.h"
#include "host/ui/AppLifecycle.h"
#include "host/ui/Scene.h"
#include "host/ui/SceneLoader.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

const char* kLoadingPanel = R"({"name": "Loading", "children": [{"name": "DownRoot", "children": [
    {"name": "Slider", "components": [{"type": "Slider"}]},
    {"name": "SliderT", "components": [{"type": "Text"}]}]}]})";

// A load whose progress the test sets; it activates when asked after activation was allowed.
class HeldLoad final : public host::AsyncSceneLoad {
public:
    float progress = 0.0f;
    mutable int activations = 0;
    mutable bool active = false;
    float Progress() const override { return progress; }
    bool IsDone() const override {
        if (!active && allowSceneActivation) {
            active = true;
            ++activations;
        }
        return active;
    }
};

class HeldLoader final : public host::SceneLoader {
public:
    std::shared_ptr<HeldLoad> last;
    std::vector<std::string> names;
    std::shared_ptr<host::AsyncSceneLoad> LoadSceneAsync(const std::string& name) override {
        if (name == "Nowhere") throw std::runtime_error("no scene named Nowhere");
        names.push_back(name);
        last = std::make_shared<HeldLoad>();
        return last;
    }
};

class LoadManagerTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    host::Scene scene;
    HeldLoader loader;
    host::AppLifecycle life;
    std::vector<std::string> calls;
    LoadManager* loads = nullptr;

    void SetUp() override {
        files.Write("UI/LoadingPanel.json", kLoadingPanel);
        scene.Root().AddChild(std::make_unique<host::Node>("UGUI"));
        LoadManager::Hooks hooks{[this] { calls.push_back("offLine"); }, [this] { calls.push_back("onlineGetFun"); },
                                 [this] { calls.push_back("quit"); }, [this] { calls.push_back("online"); }};
        loads = &scene.Root().AddChild(std::make_unique<host::Node>("MonoSingRoot"))
                     .AddComponent<LoadManager>(LoadManager::Services{&scene, &templates, &loader, &life, &log, hooks});
    }
    void Frame() { scene.Update(1.0f / 60.0f); }
    void Load() {
        loads->LoadScene("MainScene", [this] { calls.push_back("callback:" + std::to_string(loader.last->activations)); },
                         [this] { calls.push_back("loadingContent"); });
    }
};

TEST_F(LoadManagerTest, TheBarRisesOnePercentAFrameAndTheSceneActivatesOnlyAt100) {
    Load();
    EXPECT_EQ(calls, std::vector<std::string>{"loadingContent"});
    EXPECT_EQ(loader.names, std::vector<std::string>{"MainScene"});
    EXPECT_FALSE(loader.last->allowSceneActivation);
    EXPECT_EQ(scene.Find("UGUI/LoadingPanel"), nullptr) << "the loading screen comes when available";
    Frame();
    ASSERT_NE(loads->slider, nullptr);
    EXPECT_TRUE(log.Contains("加载Loading"));
    EXPECT_EQ(&loads->slider->GetNode(), scene.Find("UGUI/LoadingPanel/DownRoot/Slider"));

    // The load stands at 35 %: the bar follows it one percent a frame, and stops there.
    loader.last->progress = 0.357f;
    for (int i = 1; i <= 40; ++i) {
        Frame();
        EXPECT_EQ(loads->culload, std::min(i, 35));
    }
    EXPECT_EQ(loads->SliderT->text, "35%");
    EXPECT_FLOAT_EQ(loads->slider->Value(), 0.35f);

    // From 0.9 on the target is 100; the scene waits for the bar.
    loader.last->progress = 0.9f;
    for (int shown = 36; shown < 100; ++shown) {
        Frame();
        ASSERT_EQ(loads->culload, shown);
        ASSERT_FALSE(loader.last->allowSceneActivation) << "at " << shown << "%";
        ASSERT_EQ(loader.last->activations, 0);
    }
    Frame();
    EXPECT_EQ(loads->culload, 100);
    EXPECT_EQ(loads->SliderT->text, "100%");
    EXPECT_TRUE(loader.last->allowSceneActivation);
    EXPECT_EQ(calls.size(), 1u) << "the frame that shows 100 % is drawn before the scene changes";
    Frame();
    EXPECT_EQ(calls.back(), "callback:1") << "the finishing function runs once the scene is active";
    EXPECT_FALSE(loads->Loading());
    Frame();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(LoadManagerTest, ASecondLoadWhileOneRunsAndAnUnknownSceneAreRefused) {
    Load();
    loads->LoadScene("Other", [] {}, [] {});
    EXPECT_EQ(loader.names.size(), 1u);
    EXPECT_TRUE(log.Contains("正在加载场景"));

    auto& other = scene.Root().AddChild(std::make_unique<host::Node>("Other")).AddComponent<LoadManager>(
        LoadManager::Services{&scene, &templates, &loader, nullptr, &log, {}});
    other.LoadScene("Nowhere", [] {}, [] {});
    EXPECT_FALSE(other.Loading());
    EXPECT_TRUE(log.Contains("cannot load the scene Nowhere"));
}

TEST_F(LoadManagerTest, WithoutItsBarTheLoadingScreenIsReported) {
    files.Write("UI/LoadingPanel.json", R"({"name": "Loading"})");
    Load();
    Frame();
    EXPECT_EQ(loads->slider, nullptr);
    EXPECT_TRUE(log.Contains("no DownRoot/Slider"));
}

TEST_F(LoadManagerTest, TheHooksSaveOnTheWayOutAndPayOutOnTheWayBackEachOnItsOwn) {
    loads->TryLoad();
    loads->TryLoad();
    EXPECT_EQ(calls, std::vector<std::string>{"online"}) << "once until the player goes away";
    calls.clear();
    life.Pause();
    life.LoseFocus();
    EXPECT_FALSE(loads->loaded);
    life.GainFocus();
    life.Resume();
    life.Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"offLine", "offLine", "onlineGetFun", "onlineGetFun", "quit"}));
    loads->TryLoad();
    EXPECT_EQ(calls.back(), "online");
}

}  // namespace
}  // namespace mg
