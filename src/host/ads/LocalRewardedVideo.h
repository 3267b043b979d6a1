// The desktop build's stand-in for the rewarded-video service: a "video" that loads after a
// short delay and plays for a few seconds of frame time, then pays and closes. It can be told
// to have no fill, to fail playing or to be closed early, so every path of a video flow can be
// tried by hand and in tests. Its state is public so that an overlay can draw the countdown.
#pragma once

#include "host/ads/RewardedVideoService.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

class Log;

class LocalRewardedVideo final : public RewardedVideoService {
public:
    // How the next loads and showings go.
    enum class Behaviour {
        Normal,      // loads, plays to the end, rewards, closes
        NoFill,      // every load fails: never ready
        PlayFail,    // loads, but showing it fails
        CloseEarly,  // loads, plays for closeAfterSeconds and closes without a reward
    };
    enum class State { NotInitialised, Idle, Loading, Ready, Playing };

    struct Settings {
        double loadSeconds = 1.0;        // from a request to a loaded video
        double retrySeconds = 5.0;       // after a failed load
        double playSeconds = 5.0;        // a video played to its end
        double closeAfterSeconds = 1.0;  // CloseEarly: when the player gives up
    };

    LocalRewardedVideo() : LocalRewardedVideo(Settings{}) {}
    explicit LocalRewardedVideo(Settings settings, Log* log = nullptr) : settings_(settings), log_(log) {}

    void Init(std::string_view appId, std::string_view appKey) override;
    void SetLogDebug(bool on) override { debug_ = on; }
    void SetListener(RewardedVideoListener* listener) override { listener_ = listener; }
    void AddAutoLoadPlacement(std::string_view placementId) override;
    bool IsReady(std::string_view placementId) const override;
    void EntryScenario(std::string_view placementId, std::string_view scenario) override;
    void Show(std::string_view placementId, const std::map<std::string, std::string>& extra) override;
    void Update(double dt) override;

    void SetBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
    Behaviour GetBehaviour() const { return behaviour_; }
    // Called each time a video starts playing (a screen shows it while it plays); empty: none.
    void SetOnPlay(std::function<void()> onPlay) { onPlay_ = std::move(onPlay); }
    // The player closes the playing video now, without the reward.
    void CloseNow();
    // The player taps the playing video.
    void Click();

    State GetState() const { return state_; }
    bool IsInitialised() const { return state_ != State::NotInitialised; }
    const std::string& AppId() const { return appId_; }
    const std::string& Placement() const { return placementId_; }
    // Seconds left until the loading ends / the playing video ends (0 when not in that state).
    double LoadRemaining() const { return state_ == State::Loading ? loadRemaining_ : 0.0; }
    double PlayRemaining() const { return state_ == State::Playing ? playRemaining_ : 0.0; }
    double PlayDuration() const { return playDuration_; }
    // The scenario tag of the showing in progress or of the last one.
    const std::string& ShowingScenario() const { return showingScenario_; }
    const std::vector<std::string>& EnteredScenarios() const { return enteredScenarios_; }
    int ShowCount() const { return showCount_; }

private:
    void StartLoading(double seconds);
    void FinishShowing(bool rewarded);
    void Debug(const std::string& text) const;
    AdCallbackInfo Info() const;
    // Callbacks raised inside a service call wait for the next Update.
    void Post(std::function<void()> callback) { posted_.push_back(std::move(callback)); }

    Settings settings_;
    Log* log_;
    Behaviour behaviour_ = Behaviour::Normal;
    State state_ = State::NotInitialised;
    bool debug_ = false;
    RewardedVideoListener* listener_ = nullptr;
    std::string appId_;
    std::string placementId_;
    double loadRemaining_ = 0.0;
    double playRemaining_ = 0.0;
    double playDuration_ = 0.0;
    bool closesEarly_ = false;
    std::string showingScenario_;
    std::vector<std::string> enteredScenarios_;
    int showCount_ = 0;
    std::vector<std::function<void()>> posted_;
    std::function<void()> onPlay_;
};

}  // namespace host
