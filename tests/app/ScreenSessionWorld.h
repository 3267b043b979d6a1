// The world of the screen tests: a game session on the bundled data with a fixed clock, its
// own data and preference folders, a silent audio device and the game's screens, begun at the
// main panel (past the start screen).
#pragma once

#include "AppTestSupport.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"
#include "framework/guide/GuideManager.h"

#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace mg::app::test {

class ScreenSessionWorld : public ::testing::Test {
protected:
    explicit ScreenSessionWorld(const std::string& name) : dir(Fresh(name)) {}

    std::filesystem::path dir;
    // The data the session runs on; a test may point it at a patched copy before SetUp.
    std::filesystem::path assetsDir = MG_DEFAULT_ASSETS;
    std::optional<EnvVar> config;
    std::unique_ptr<Game> game;
    host::SilentAudioDevice silence;
    std::unique_ptr<SessionScreens> screens;
    // The screens' tests begin past the tutorial; the tutorial's own tests set this.
    bool tutorial = false;

    void SetUp() override {
        config.emplace("XDG_CONFIG_HOME", (dir / "config").c_str());
        game = std::make_unique<Game>(Options());
        host::AudioSource::SetOutput(&silence);
        OpenScreens();
        screens->Start(GameScreens::Begin::AtMainPanel);
    }
    void TearDown() override {
        screens.reset();
        host::AudioSource::SetOutput(nullptr);
        game.reset();
        config.reset();
        std::filesystem::remove_all(dir);
    }
    // The session's options: this world's data folder, the bundled data, a fixed clock.
    GameOptions Options() const {
        GameOptions options;
        options.dataDir = dir / "data";
        options.assetsDir = assetsDir;
        options.seed = 1;
        options.fixedNow = host::DateTime::Parse("2026-03-14 09:30:00");
        options.logToStderr = false;
        return options;
    }
    // The screens anew on the same session (as a new start would make them).
    void OpenScreens() {
        screens.reset();
        screens = std::make_unique<SessionScreens>(*game, host::Assets(assetsDir), silence);
        if (auto* guide = screens->Screens().Context().guide) guide->SetSuspended(!tutorial);
    }
    MainManager& M() { return game->Main(); }
    // A finger's tap on the node at `path`; false when nothing there takes it.
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    host::Node* At(const std::string& path) { return screens->Scene().Find(path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node && node->GetComponent<host::Text>() ? node->GetComponent<host::Text>()->text : "<no text at " + path + ">";
    }
    // Whether a text (a tip, say) reading `text` is on screen.
    bool TipShown(const std::string& text) {
        for (auto* t : screens->Scene().Find("UGUI")->GetComponentsInChildren<host::Text>(false)) {
            if (t->text == text) return true;
        }
        return false;
    }
    // `n` frames of 1/60 s: the game's tick and the screens.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->Frame(1.0f / 60.0f);
            screens->Screens().Update(1.0f / 60.0f);
        }
    }
};

}  // namespace mg::app::test
