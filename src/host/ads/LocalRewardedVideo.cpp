/*
 * Simulates a rewarded-video service as a small state machine driven by frame time. Init leads to
 * Idle, AddAutoLoadPlacement starts the first load, and Update counts loading and playing down. A
 * showing that ends or fails to play goes straight back to Loading. Listener callbacks are queued
 * by Post and run at the end of an Update, whichever method raised them.
 */
#include "host/ads/LocalRewardedVideo.h"

#include "host/Log.h"

#include <stdexcept>

namespace host {

void LocalRewardedVideo::Init(std::string_view appId, std::string_view appKey) {
    if (appId.empty() || appKey.empty()) {
        throw std::invalid_argument("LocalRewardedVideo::Init: the application id and key must not be empty");
    }
    appId_ = std::string(appId);
    // Only the first Init changes the state; a later one replaces the id and leaves a load or
    // showing running.
    if (state_ == State::NotInitialised) state_ = State::Idle;
    Debug("init " + appId_);
}

void LocalRewardedVideo::AddAutoLoadPlacement(std::string_view placementId) {
    if (state_ == State::NotInitialised) {
        throw std::logic_error("LocalRewardedVideo::AddAutoLoadPlacement before Init");
    }
    placementId_ = std::string(placementId);
    // Outside Idle a load or showing is already under way, so only the id changes, and IsReady
    // compares against the new one from then on.
    if (state_ == State::Idle) StartLoading(settings_.loadSeconds);
}

bool LocalRewardedVideo::IsReady(std::string_view placementId) const {
    return state_ == State::Ready && placementId == placementId_;
}

void LocalRewardedVideo::EntryScenario(std::string_view placementId, std::string_view scenario) {
    Debug("entry scenario " + std::string(scenario) + " for " + std::string(placementId));
    enteredScenarios_.emplace_back(scenario);
}

void LocalRewardedVideo::Show(std::string_view placementId, const std::map<std::string, std::string>& extra) {
    const auto tag = extra.find("Scenario");
    // Set before Info(), which copies the tag into the callback data. A show that fails replaces
    // the previous tag too.
    showingScenario_ = tag == extra.end() ? std::string() : tag->second;
    AdCallbackInfo info = Info();
    // Reports the placement that was asked for, which may differ from the loaded one.
    info.placementId = std::string(placementId);
    if (!IsReady(placementId)) {
        Debug("show without a loaded video");
        // info is captured by value because it outlives this call; listener_ is read at delivery,
        // so a listener cleared in the meantime gets nothing.
        Post([this, info] {
            if (listener_) listener_->OnAdVideoPlayFail(info, AdError{"4001", "no video loaded for the placement"});
        });
        return;
    }
    ++showCount_;
    if (behaviour_ == Behaviour::PlayFail) {
        Debug("show fails");
        StartLoading(settings_.loadSeconds);  // the loaded video is spent all the same
        Post([this, info] {
            if (listener_) listener_->OnAdVideoPlayFail(info, AdError{"5001", "the video could not be played"});
        });
        return;
    }
    // Fixed for the whole showing, so SetBehaviour during play affects later loads and showings
    // only.
    closesEarly_ = behaviour_ == Behaviour::CloseEarly;
    playDuration_ = closesEarly_ ? settings_.closeAfterSeconds : settings_.playSeconds;
    playRemaining_ = playDuration_;
    state_ = State::Playing;
    Debug("show " + showingScenario_);
    Post([this, info] {
        if (listener_) listener_->OnAdVideoStart(info);
    });
    // Runs at once, inside Show, while OnAdVideoStart waits for the next Update.
    if (onPlay_) onPlay_();
}

void LocalRewardedVideo::Update(double dt) {
    if (state_ == State::Loading) {
        // With loadSeconds 1.0 and steps of 0.25 the fourth Update makes the video ready. Time
        // beyond zero is dropped, not carried into the next state.
        loadRemaining_ -= dt;
        if (loadRemaining_ <= 0.0) {
            if (behaviour_ == Behaviour::NoFill) {
                Debug("no fill");
                // Loading again after retrySeconds makes the failure repeat until the behaviour is
                // changed.
                StartLoading(settings_.retrySeconds);
                Post([this, placement = placementId_] {
                    if (listener_) listener_->OnAdLoadFail(placement, AdError{"2001", "no fill"});
                });
            } else {
                state_ = State::Ready;
                Debug("loaded");
                Post([this, placement = placementId_] {
                    if (listener_) listener_->OnAdLoad(placement);
                });
            }
        }
    } else if (state_ == State::Playing) {
        playRemaining_ -= dt;
        if (playRemaining_ <= 0.0) FinishShowing(!closesEarly_);
    }
    // Delivered last, so a callback sees the state the step left behind. A callback that
    // calls the service again posts for the next frame.
    std::vector<std::function<void()>> due;
    // Swapping empties posted_ first, so a callback that posts does not grow the vector being
    // walked.
    due.swap(posted_);
    for (auto& callback : due) callback();
}

void LocalRewardedVideo::CloseNow() {
    if (state_ == State::Playing) FinishShowing(false);
}

void LocalRewardedVideo::Click() {
    if (state_ != State::Playing) return;
    Post([this, info = Info()] {
        if (listener_) listener_->OnAdClick(info);
    });
}

void LocalRewardedVideo::StartLoading(double seconds) {
    state_ = State::Loading;
    loadRemaining_ = seconds;
}

// Reloading starts before the callbacks go out, so a listener told of the close already finds the
// state Loading. A full showing reports end, reward and close in that order; an early close
// reports only the close.
void LocalRewardedVideo::FinishShowing(bool rewarded) {
    const AdCallbackInfo info = Info();
    Debug(rewarded ? "played to the end" : "closed early");
    StartLoading(settings_.loadSeconds);
    Post([this, info, rewarded] {
        if (!listener_) return;
        if (rewarded) {
            listener_->OnAdVideoEnd(info);
            listener_->OnReward(info);
        }
        listener_->OnAdVideoClosed(info);
    });
}

void LocalRewardedVideo::Debug(const std::string& text) const {
    if (debug_ && log_) log_->Info("[LocalRewardedVideo] " + text);
}

AdCallbackInfo LocalRewardedVideo::Info() const {
    return AdCallbackInfo{placementId_, showingScenario_, "local", 0.0};
}

}  // namespace host
