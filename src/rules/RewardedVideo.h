// The rewarded video as the rules use it: whether one is ready, play one and hear once whether
// it was watched, and the scenario tag of the next showing. ADManager implements it over the
// video service; tests use a scripted one. WatchVideo is the flow a plain video offer follows.
#pragma once

#include "config/common/CommonEnums.h"

#include <functional>

namespace mg {

class Presentation;

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual bool IsReady() = 0;
    // Plays a video and calls `done` once with whether it was watched to the end.
    virtual void Show(std::function<void(bool success)> done) = 0;
    // Tags the next showing with the scenario's value from the ad table.
    virtual void SetsShowingScenario(cfg::AdScenario scenario) = 0;
};

// Tags the showing; tips "广告还没准备好" when no video is ready; otherwise plays and, once the
// result is in, runs `reward` on success or tips "广告播放失败！" on failure.
void WatchVideo(RewardedVideo& video, Presentation& presentation, cfg::AdScenario scenario, std::function<void()> reward);

}  // namespace mg
