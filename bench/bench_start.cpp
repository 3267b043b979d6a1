// The start on the bundled templates without a window: one frame of the start screen with
// the privacy pop-up up (the start button following the sign-in status), and the whole
// loading phase from the press of the start button to the main scene's activation (101
// frames of the loading bar, the loading screen made and taken away).
#include "framework/AddressManager.h"
#include "framework/AudioManager.h"
#include "framework/LoadManager.h"
#include "framework/LoginManager.h"
#include "host/Clock.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/platform/LocalPlayTimeService.h"
#include "host/platform/LocalSignInService.h"
#include "host/platform/LoggingUrlOpener.h"
#include "host/platform/PlatformStore.h"
#include "host/ui/ComponentRegistry.h"
#include "host/ui/LocalSceneLoader.h"
#include "host/ui/Scene.h"
#include "host/ui/SpriteSheetLibrary.h"
#include "host/ui/TemplateLibrary.h"
#include "screens/GameScreens.h"
#include "screens/start/Init.h"
#include "screens/start/StartServices.h"
#include "state/PlayerPrefsManager.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

using namespace mg;

// Each StartWorld owns one of these and drops it with the rest, so the sign-in and play-time
// services of a new world find nothing stored by an earlier one.
class MemoryStore final : public host::platform::PlatformStore {
public:
    std::string Get(std::string_view key) const override {
        // The map compares std::string keys, so the view is copied into one for the lookup. A key
        // that was never set reads as an empty string, the same as a key stored with an empty
        // value.
        auto it = values_.find(std::string(key));
        return it == values_.end() ? std::string() : it->second;
    }
    void Set(std::string_view key, std::string_view value) override { values_[std::string(key)] = value; }

private:
    std::map<std::string, std::string> values_;
};

// Members are built in the order they are declared and destroyed in reverse. Many take references
// to earlier ones (templates needs assets, registry and sheets), so a new member belongs below
// everything it is given.
struct StartWorld {
    // The process id keeps two runs at the same time apart. Worlds within one process share the
    // path, so one must be gone before the next is built.
    std::filesystem::path prefsFile =
        std::filesystem::temp_directory_path() / ("mg_bench_start_" + std::to_string(::getpid()) + ".json");
    host::Assets assets{MG_DEFAULT_ASSETS};
    host::Log log{host::Log::Options{.toStderr = false, .capture = false, .file = {}}};
    host::ComponentRegistry registry;
    host::SpriteSheetLibrary sheets{assets};
    host::TemplateLibrary templates{assets, registry, sheets};
    AddressManager addresses{assets, templates, sheets};
    host::SilentAudioDevice silence;
    PlayerPrefsManager prefs{prefsFile, log};
    host::FixedClock clock;
    host::SeededRandom random{1};
    MemoryStore store;
    host::platform::LocalSignInService signIn{{}, store, random, log, nullptr};
    host::platform::LocalPlayTimeService playTime{{}, clock, store, log};
    host::platform::LoggingUrlOpener urls{log};
    host::AppLifecycle life;
    host::LocalSceneLoader scenes;
    host::Scene scene;
    std::unique_ptr<LoginManager> login;
    std::unique_ptr<StartServices> services;
    // Null until loadManager() is first called. The scene's node owns the component, so this
    // pointer must not be deleted here.
    LoadManager* loads = nullptr;
    bool activated = false;

    StartWorld() {
        std::filesystem::remove(prefsFile);
        GameScreens::RegisterScreenComponents(registry);
        scene.Root().AddChild(std::make_unique<host::Node>("UGUI")).rect.Stretch();
        AudioManager& audio = scene.Root().AddChild(std::make_unique<host::Node>("AudioManager"))
                                  .AddComponent<AudioManager>(addresses, prefs, silence);
        login = std::make_unique<LoginManager>("mg7k2q9x4w1p8r3t6z", LoginManager::Services{signIn, playTime, log, {}});
        // Activation ends the start phase: it raises the flag BM_LoadingPhase waits for and
        // destroys the start and loading nodes. A node that is not in the scene is passed over.
        scenes.Add("MainScene", [this] {
            activated = true;
            for (const char* path : {"Init", "UGUI/LoadingPanel"}) {
                if (host::Node* node = scene.Find(path)) node->Destroy();
            }
        });
        services = std::make_unique<StartServices>(StartServices{
            *login, prefs, urls, "https://example.com", templates, audio, log, [](const std::string&) {}, [] {},
            [this]() -> LoadManager& {
                // The first call adds the MonoSingRoot node with its LoadManager, and later calls
                // return that same one, so the scene never gets a second.
                if (!loads) {
                    loads = &scene.Root().AddChild(std::make_unique<host::Node>("MonoSingRoot")).AddComponent<LoadManager>(
                        LoadManager::Services{&scene, &templates, &scenes, &life, &log, {}});
                }
                return *loads;
            },
            {}});
        // This comes last because Init::Make is handed *services, which has to be filled by then.
        scene.Root().AddChild(Init::Make(*services), 0).GetComponent<Init>()->Run();
    }
    ~StartWorld() { std::filesystem::remove(prefsFile); }
};

// One world serves every iteration, so building it stays out of the timing.
void BM_StartScreenFrame(benchmark::State& state) {
    StartWorld world;
    for (auto _ : state) {
        // The services step before the scene, so the screen's update sees the sign-in status of
        // the same frame.
        world.signIn.Update();
        world.playTime.Update(1.0 / 60.0);
        world.scene.Update(1.0f / 60.0f);
    }
}
BENCHMARK(BM_StartScreenFrame);

// Each iteration needs a world of its own, since activation removes the start nodes and nothing
// sets the activated flag back to false. Building and destroying the world happen while the timer
// is paused.
void BM_LoadingPhase(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<StartWorld>();
        state.ResumeTiming();
        world->services->loadManager().LoadScene("MainScene", [] {}, [] {});
        // Only the MainScene callback ends this loop, so the load has to reach activation through
        // scene updates alone.
        while (!world->activated) {
            world->scene.Update(1.0f / 60.0f);
            ++frames;
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    // The total is divided by the iterations: 10 loads that took 1010 frames together report 101.
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadingPhase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
