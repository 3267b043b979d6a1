// The rewarded-video service as the game uses it: initialised with the application's id and
// key, one placement loaded automatically in the background, a readiness query, scenario tags
// and showing, and the callbacks of a showing. The platform SDK sits behind it on phones; the
// desktop build uses LocalRewardedVideo.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace host {

// What the service tells about a placement's video in its callbacks.
struct AdCallbackInfo {
    std::string placementId;
    std::string scenario;    // the scenario the showing was tagged with, empty when none
    std::string networkName;
    double revenue = 0.0;
    // The information as one JSON object, as the game logs it.
    std::string ToJson() const;
};

// Why loading or playing failed.
struct AdError {
    std::string code;
    std::string message;
    std::string ToJson() const;
};

// Receives the service's callbacks. The service calls them from its Update, on the main thread.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void OnAdLoad(const std::string& placementId) = 0;
    virtual void OnAdLoadFail(const std::string& placementId, const AdError& error) = 0;
    virtual void OnAdVideoStart(const AdCallbackInfo& info) = 0;
    virtual void OnAdVideoEnd(const AdCallbackInfo& info) = 0;
    virtual void OnAdVideoPlayFail(const AdCallbackInfo& info, const AdError& error) = 0;
    virtual void OnAdClick(const AdCallbackInfo& info) = 0;
    virtual void OnReward(const AdCallbackInfo& info) = 0;
    virtual void OnAdVideoClosed(const AdCallbackInfo& info) = 0;
};

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;

    virtual void Init(std::string_view appId, std::string_view appKey) = 0;
    virtual void SetLogDebug(bool on) = 0;
    // One listener at a time; null stops the callbacks.
    virtual void SetListener(RewardedVideoListener* listener) = 0;
    // Keeps `placementId` loaded: loads it now and again after every showing.
    virtual void AddAutoLoadPlacement(std::string_view placementId) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    // Tells the service that the player reached the place where a video of `scenario` is offered.
    virtual void EntryScenario(std::string_view placementId, std::string_view scenario) = 0;
    // Shows the loaded video; `extra` travels with the showing ("Scenario" -> tag).
    virtual void Show(std::string_view placementId, const std::map<std::string, std::string>& extra) = 0;
    // The frame loop's call with the frame's time step; callbacks are delivered from here.
    virtual void Update(double dt) = 0;
};

}  // namespace host
