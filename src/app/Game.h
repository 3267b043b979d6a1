// The composition root: builds the game's services in their order — log, clock, random
// source, assets and tables, the rule managers with their presentation — registers the
// singletons, and drives the session: start, frames, pause, resume and quit.
#pragma once

#include "app/AutoSave.h"
#include "app/DrawPagesRelay.h"
#include "app/PresentationRelay.h"
#include "features/DrawPresentation.h"
#include "features/FeatureServices.h"
#include "framework/ADManager.h"
#include "host/Clock.h"
#include "host/DateTime.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/ads/LocalRewardedVideo.h"
#include "host/net/CurlHttpClient.h"
#include "rules/DailyManager.h"
#include "rules/GamerManager.h"
#include "rules/MainManager.h"
#include "state/BackgroundSaver.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace cfg {
class ConfigManager;
}

namespace mg::app {

struct GameOptions {
    std::filesystem::path dataDir;                // empty: the default per-user data folder
    std::filesystem::path assetsDir = "assets";   // the bundled data
    std::optional<uint64_t> seed;                 // empty: seeded from the time
    std::optional<host::DateTime> fixedNow;       // a clock standing at this time, moved only by frames
    bool logToStderr = true;
};

class Game;

// The session of a command, with `options` from its command line; null when a table is broken,
// after "<prefix>: <the located error>" went to stderr (the data folder is not touched then).
std::unique_ptr<Game> OpenSession(const GameOptions& options, const char* prefix);

class Game {
public:
    // Loads the tables first: a broken table throws its located cfg::ConfigError before the
    // data folder is touched. Then opens the log file and builds the managers.
    explicit Game(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The start sequence without screens: the player online, the tick on it, the daily check.
    void Start();
    // Its two parts, as the start screen runs them: the player online (the save read or a new
    // player made, the time away paid out) with the tick on it, then the daily check.
    void GoOnline();
    void StartDaily();
    // Whether the player is online: before that there is nothing to tick, stamp or save.
    bool Online() const { return online_; }
    // One frame of `dt` seconds: the tick, the daily check's timer and the autosave (every
    // 60 s of play, and after a change the rules asked to keep) once online, the per-frame
    // step of the platform services and the web requests moving on (never waiting for them).
    // A fixed clock moves by `dt`. The tick of a frame longer than kLongestStep runs in steps.
    void Frame(float dt);
    static constexpr float kLongestStep = 0.1f;
    // A step every frame runs too, online or not (the platform services' answers).
    void AlsoEachFrame(std::function<void(float)> step) { eachFrame_ = std::move(step); }
    // The application goes to the background (pause or focus loss) and comes back. Before the
    // player is online both do nothing: stamping then would write an empty player over the save.
    void Pause();
    void Resume();
    // The quit path: "离线", stamp and save, waiting for the writer.
    void Quit();
    // Whether the quit path ran and its save was written; true when the player never came
    // online (there was nothing to save).
    bool QuitSaved() const { return quitSaved_ || !online_; }
    // Moves a fixed clock by `seconds` without a frame: time that passes while the game is in the
    // background or closed. Throws std::logic_error on the system clock.
    void PassTime(double seconds);

    // Shows what the rules show on `screens` too (null: in the log only).
    void ShowOn(Presentation* screens) { presentation_->ShowOn(screens); }
    // Opens the draw pages on `screens` too (null: in the log only).
    void ShowDrawsOn(DrawPresentation* screens) { drawPages_->ShowOn(screens); }

    host::Log& Log() { return *log_; }
    host::Clock& Clock() { return *clock_; }
    host::Random& Randomness() { return *random_; }
    MainManager& Main() { return *main_; }
    GamerManager& Gamer() { return *gamer_; }
    DailyManager& Daily() { return *daily_; }
    ADManager& Ads() { return *ads_; }
    host::LocalRewardedVideo& Video() { return *video_; }
    FeatureServices& Features() { return *features_; }
    host::net::CurlHttpClient& Http() { return *http_; }
    AutoSave& Autosave() { return *autosave_; }
    BackgroundSaver& Saver() { return *saver_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

private:
    std::filesystem::path dataFolder_;
    bool quitSaved_ = false;
    bool online_ = false;
    std::function<void(float)> eachFrame_;
    std::unique_ptr<host::Clock> clock_;
    host::FixedClock* fixedClock_ = nullptr;  // the same clock when it is a fixed one
    std::unique_ptr<host::Random> random_;
    cfg::ConfigManager& configs_;
    std::unique_ptr<host::Log> log_;
    std::unique_ptr<PresentationRelay> presentation_;
    std::unique_ptr<MainManager> main_;
    std::unique_ptr<GamerManager> gamer_;
    std::unique_ptr<DailyManager> daily_;
    std::unique_ptr<host::LocalRewardedVideo> video_;
    std::unique_ptr<ADManager> ads_;
    std::unique_ptr<DrawPagesRelay> drawPages_;
    std::unique_ptr<host::net::CurlHttpClient> http_;
    std::unique_ptr<FeatureServices> features_;
    std::unique_ptr<AutoSave> autosave_;
    // Last: it goes first, writing what is still waiting while the managers are all there.
    std::unique_ptr<BackgroundSaver> saver_;
};

}  // namespace mg::app
