// Receives the rewarded-video service's callbacks: logs each one and ends the showing in
// progress (a reward with true, a failure or a close without reward with false). Watched
// videos are counted into the player's ads of the day.
#pragma once

#include "host/ads/RewardedVideoService.h"

#include <optional>
#include <string>

namespace mg {

class MainManager;

class ADBase final : public host::RewardedVideoListener {
public:
    // The result of the showing in progress: empty while the video runs.
    struct PendingShow {
        std::optional<bool> result;
    };

    explicit ADBase(MainManager& main) : main_(main) {}

    void OnAdLoad(const std::string& placementId) override;
    void OnAdLoadFail(const std::string& placementId, const host::AdError& error) override;
    void OnAdVideoStart(const host::AdCallbackInfo& info) override;
    void OnAdVideoEnd(const host::AdCallbackInfo& info) override;
    void OnAdVideoPlayFail(const host::AdCallbackInfo& info, const host::AdError& error) override;
    void OnAdClick(const host::AdCallbackInfo& info) override;
    void OnReward(const host::AdCallbackInfo& info) override;
    void OnAdVideoClosed(const host::AdCallbackInfo& info) override;

    // Sets the result once; later calls, and calls with no showing in progress, are skipped.
    void Complete(bool result);

    // The showing in progress, or none. At most one at a time.
    std::optional<PendingShow> Tasks;
    // The scenario tag of the next showing.
    std::string showingScenario;

private:
    MainManager& main_;
};

}  // namespace mg
