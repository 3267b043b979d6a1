// The rewarded video as the feature services use it: the hang-up pop-up's "ready / show and
// await" port plus the scenario tag of the next showing. ADManager implements it; tests use a
// scripted one. WatchVideo is the one flow every video offer follows.
#pragma once

#include "config/common/CommonEnums.h"
#include "rules/HangupPopModel.h"

#include <functional>

namespace mg {

class Presentation;

class AdVideo : public HangupPopModel::Video {
public:
    // Tags the next showing with the scenario's value from the ad table.
    virtual void SetsShowingScenario(cfg::AdScenario scenario) = 0;
};

// Tags the showing; tips "广告还没准备好" when no video is ready; otherwise plays and, once the
// result is in, runs `reward` on success or tips "广告播放失败！" on failure.
void WatchVideo(AdVideo& video, Presentation& presentation, cfg::AdScenario scenario, std::function<void()> reward);

}  // namespace mg
