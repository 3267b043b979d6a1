#include "app/Game.h"

#include "app/DataSetCheck.h"
#include "config/ConfigManager.h"
#include "config/core/ConfigError.h"
#include "host/ads/RewardedVideoSettings.h"
#include "host/ads/StandInVideoSettings.h"
#include "host/net/GiftCodeSettings.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace mg::app {

namespace {
uint64_t TimeSeed() { return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()); }

cfg::ConfigManager& LoadedTables(const std::filesystem::path& assetsDir) {
    cfg::ConfigManager& configs = cfg::ConfigManager::Instance();
    configs.SetAssets(host::Assets(assetsDir));
    configs.InitTables();
    // The checks validate runs: a data set the rules cannot use never starts a game.
    RequireValidDataSet(configs);
    return configs;
}
}  // namespace

std::unique_ptr<Game> OpenSession(const GameOptions& options, const char* prefix) {
    try {
        return std::make_unique<Game>(options);
    } catch (const cfg::ConfigError& e) {
        std::fprintf(stderr, "%s: %s\n", prefix, e.what());
        return nullptr;
    }
}

Game::Game(const GameOptions& options)
    : dataFolder_(host::DataFolder(options.dataDir)),
      clock_(options.fixedNow ? std::unique_ptr<host::Clock>(std::make_unique<host::FixedClock>(*options.fixedNow))
                              : std::unique_ptr<host::Clock>(std::make_unique<host::SystemClock>())),
      fixedClock_(dynamic_cast<host::FixedClock*>(clock_.get())),
      random_(std::make_unique<host::SeededRandom>(options.seed.value_or(TimeSeed()))),
      configs_(LoadedTables(options.assetsDir)),
      log_(std::make_unique<host::Log>(
          host::Log::Options{.toStderr = options.logToStderr, .capture = false, .file = dataFolder_ / "mousegang.log"})),
      presentation_(std::make_unique<PresentationRelay>(*log_)) {
    main_ = std::make_unique<MainManager>(MainManager::Context{
        configs_.Configs(), *clock_, *random_, *log_, dataFolder_, *presentation_});
    main_->BindTimedSessionSteps();
    main_->BindMouseSessionSteps();
    gamer_ = std::make_unique<GamerManager>(*main_);
    gamer_->SetTrainingDone([this](int32_t slotId) { main_->BuildMouseTrain(slotId); });
    daily_ = std::make_unique<DailyManager>(*main_);
    // The stand-in video behaves as the bundled settings say (how long it loads and plays, or a
    // failure to try by hand).
    const host::StandInVideoSettings standIn = host::StandInVideoSettings::Read(host::Assets(options.assetsDir));
    video_ = std::make_unique<host::LocalRewardedVideo>(standIn.timing, log_.get());
    video_->SetBehaviour(standIn.behaviour);
    ads_ = std::make_unique<ADManager>(*video_, *main_, host::RewardedVideoSettings::Read(host::Assets(options.assetsDir)));
    drawPages_ = std::make_unique<DrawPagesRelay>(*log_);
    host::GiftCodeSettings gifts = host::GiftCodeSettings::Read(host::Assets(options.assetsDir));
    http_ = std::make_unique<host::net::CurlHttpClient>(
        host::net::CurlHttpClient::Options{.caFile = gifts.CaFile, .timeoutSeconds = gifts.TimeoutSeconds});
    features_ = std::make_unique<FeatureServices>(*main_, *ads_, *drawPages_, daily_.get(), *http_, std::move(gifts));
    autosave_ = std::make_unique<AutoSave>(*main_, *clock_);
    saver_ = std::make_unique<BackgroundSaver>(main_->Saves(), main_->StatsStore(), *log_);
    main_->UseBackgroundSaver(saver_.get());
    // A gift-code reward is saved at once: a player would hate to lose it.
    MainManager* rules = main_.get();
    features_->gifts.GiftRewardEvent.SubscribeForever([rules] { rules->RequestSave(); });
}

Game::~Game() {
    main_->UseBackgroundSaver(nullptr);
    saver_.reset();
}

void Game::Start() {
    GoOnline();
    StartDaily();
}

void Game::GoOnline() {
    main_->Online();
    gamer_->Init();
    online_ = true;
    autosave_->CountToday();
}

void Game::StartDaily() { daily_->Start(); }

void Game::Frame(float dt) {
    if (fixedClock_ != nullptr) fixedClock_->Advance(dt);
    ads_->Update(dt);
    http_->Poll();
    if (eachFrame_) eachFrame_(dt);
    if (!online_) return;
    // A long frame (a headless run letting time pass) ticks in short equal steps: a step pays
    // at most one industry cycle and recruits at most one soldier, so one long step would lose
    // what a player's frames earn in the same time. The timers below take the frame whole.
    const int steps = dt > kLongestStep ? static_cast<int>(std::ceil(dt / kLongestStep)) : 1;
    for (int i = 0; i < steps; ++i) gamer_->Tick(dt / static_cast<float>(steps));
    daily_->Update();
    autosave_->Frame(dt);
}

void Game::Pause() {
    if (!online_) return;
    main_->OffLine();
    autosave_->Restart();
}

void Game::Resume() {
    if (!online_) return;
    main_->OnlineGetFun();
    daily_->OnResume();
}

void Game::Quit() {
    log_->Info("离线");
    if (online_) quitSaved_ = main_->OffLine() && saver_->Flush();
}

void Game::PassTime(double seconds) {
    if (fixedClock_ == nullptr) throw std::logic_error("only a fixed clock can be moved without frames");
    fixedClock_->Advance(seconds);
}

}  // namespace mg::app
