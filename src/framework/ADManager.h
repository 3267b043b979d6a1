// The one front to the rewarded-video service: initialises it, keeps the placement loading,
// tags each showing with its scenario from the ad table and turns one showing into one yes/no
// result, delivered from the frame update. Holding the ad-skip item lets every video succeed
// without playing.
#pragma once

#include "rules/RewardedVideo.h"
#include "framework/ADBase.h"
#include "host/ads/RewardedVideoSettings.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace host {
class RewardedVideoService;
}

namespace mg {

class MainManager;

class ADManager final : public RewardedVideo {
public:
    ADManager(host::RewardedVideoService& service, MainManager& main, host::RewardedVideoSettings settings);
    ~ADManager() override;
    ADManager(const ADManager&) = delete;
    ADManager& operator=(const ADManager&) = delete;

    void SetsShowingScenario(cfg::AdScenario scenario) override;
    // The ad-skip item, or a video loaded for the placement.
    bool IsReady() override;
    // Plays a video; `done` gets true for a reward, false for a failure, a close without
    // reward or a second request while one is in progress. Always called from Update.
    void showAutoAd(std::function<void(bool success)> done);
    void Show(std::function<void(bool success)> done) override { showAutoAd(std::move(done)); }

    // The frame loop's call: advances the service and delivers the results that are in.
    void Update(double dt);

    ADBase& master() { return *master_; }
    const host::RewardedVideoSettings& Settings() const { return settings_; }

private:
    bool HoldsAdSkip() const;
    void Post(std::function<void(bool)> done, bool result);

    host::RewardedVideoService& service_;
    MainManager& main_;
    host::RewardedVideoSettings settings_;
    std::unique_ptr<ADBase> master_;
    std::function<void(bool)> pendingDone_;  // the awaiting request of master.Tasks
    std::vector<std::pair<std::function<void(bool)>, bool>> posted_;
};

}  // namespace mg
