// The session a screen benchmark measures: the real game and its screens on a fixed clock, in a
// temporary data folder with its own preferences, silent, opened at the main panel and past the
// tutorial (the players these benchmarks stand for have long finished it).
#pragma once

#include "app/Game.h"
#include "app/SessionScreens.h"
#include "framework/ScreenContext.h"
#include "framework/guide/GuideManager.h"
#include "host/DateTime.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "screens/GameScreens.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace mg::bench {

struct BenchSession {
    BenchSession(const std::string& name, uint64_t seed) : dir(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(dir);
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        app::GameOptions options;
        options.dataDir = dir / "data";
        options.assetsDir = MG_DEFAULT_ASSETS;
        options.seed = seed;
        options.fixedNow = host::DateTime::FromCivil(2026, 6, 1, 12);
        options.logToStderr = false;
        game = std::make_unique<app::Game>(options);
        host::AudioSource::SetOutput(&silence);
        screens = std::make_unique<app::SessionScreens>(*game, assets, silence);
        if (auto* guide = screens->Screens().Context().guide) guide->SetSuspended(true);
        screens->Start(GameScreens::Begin::AtMainPanel);
    }
    ~BenchSession() {
        screens.reset();
        host::AudioSource::SetOutput(nullptr);
        game.reset();
        std::filesystem::remove_all(dir);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    std::filesystem::path dir;
    host::Assets assets{MG_DEFAULT_ASSETS};
    host::SilentAudioDevice silence;
    std::unique_ptr<app::Game> game;
    std::unique_ptr<app::SessionScreens> screens;
};

}  // namespace mg::bench
