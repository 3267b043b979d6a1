/*
 * Turns each request for a video into one queued answer. A request opens the listener's pending
 * showing, the service's callbacks fill in its result, and Update collects that result and runs
 * the caller's continuation. Skipped, refused and failed requests go through the same queue, so no
 * continuation runs inside showAutoAd itself.
 */
#include "framework/ADManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "host/ads/RewardedVideoService.h"
#include "rules/MainManager.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace mg {

namespace {
// Holding one lets every rewarded video succeed without playing; it is never used up.
}  // namespace

ADManager::ADManager(host::RewardedVideoService& service, MainManager& main, host::RewardedVideoSettings settings)
    : service_(service), main_(main), settings_(std::move(settings)) {
    service_.Init(settings_.AppId, settings_.AppKey);
    service_.SetLogDebug(true);
    master_ = std::make_unique<ADBase>(main_);
    service_.SetListener(master_.get());
    service_.AddAutoLoadPlacement(settings_.PlacementId);
}

ADManager::~ADManager() {
    // The service was given a raw pointer to master_, which is destroyed right after this body.
    service_.SetListener(nullptr);
}

void ADManager::SetsShowingScenario(cfg::AdScenario scenario) {
    master_->showingScenario = main_.Tables().TbADConfig().Get(scenario).Value;
}

bool ADManager::HoldsAdSkip() const { return main_.ItemNum(ids::kAdSkipCard) >= 1.0; }

bool ADManager::IsReady() {
    // Only asks: the skipped ad is counted once, when it is taken in showAutoAd.
    if (HoldsAdSkip()) return true;
    return service_.IsReady(settings_.PlacementId);
}

void ADManager::showAutoAd(std::function<void(bool success)> done) {
    if (HoldsAdSkip()) {
        // No callback arrives for a skipped video, so both counters are raised here. For a played
        // one, OnReward raises the first and Update the second.
        main_.Player().CurrentADValue += 1;
        main_.Stats().videosWatched += 1;
        Post(std::move(done), true);
        return;
    }
    if (master_->Tasks) {
        main_.Log().Error("ATRewardedAutoVideoComponentSystem.ShowAutoAd: Task != null");
        Post(std::move(done), false);
        return;
    }
    // Opened before Show, because the listener drops any result that arrives while no showing is
    // pending.
    master_->Tasks.emplace();
    pendingDone_ = std::move(done);
    try {
        service_.EntryScenario(settings_.PlacementId, master_->showingScenario);
        service_.Show(settings_.PlacementId, {{"Scenario", master_->showingScenario}});
    } catch (const std::exception& error) {
        main_.Log().Error(std::string("ATRewardedAutoVideoComponentSystem.ShowAutoAd: ") + error.what());
        // Left open, the failed showing would make every later request be refused.
        master_->Tasks.reset();
        Post(std::move(pendingDone_), false);
        pendingDone_ = nullptr;
    }
}

void ADManager::Update(double dt) {
    service_.Update(dt);
    if (master_->Tasks && master_->Tasks->result) {
        const bool result = *master_->Tasks->result;
        if (result) main_.Stats().videosWatched += 1;
        // Cleared before the continuation runs, so that the continuation can request another
        // video.
        master_->Tasks.reset();
        Post(std::move(pendingDone_), result);
        pendingDone_ = nullptr;
    }
    // A continuation may start the next showing; it then waits for a later frame.
    std::vector<std::pair<std::function<void(bool)>, bool>> due;
    // Continuations may call Post, which would invalidate the loop's iterators if it ran over
    // posted_ itself.
    due.swap(posted_);
    for (auto& [done, result] : due) {
        if (done) done(result);
    }
}

void ADManager::Post(std::function<void(bool)> done, bool result) { posted_.emplace_back(std::move(done), result); }

}  // namespace mg
