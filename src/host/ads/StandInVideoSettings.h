// How the desktop build's stand-in video behaves: how long it loads, plays and waits after a
// failed load, and whether it plays normally, never loads, fails to play or is closed early, so
// a tester can try every path of a video flow by changing data. Read from "settings.json",
// member "RewardedVideo", object "LocalStandIn"; every field is optional.
#pragma once

#include "host/ads/LocalRewardedVideo.h"

#include <string_view>

namespace host {

class Assets;

struct StandInVideoSettings {
    LocalRewardedVideo::Settings timing;
    LocalRewardedVideo::Behaviour behaviour = LocalRewardedVideo::Behaviour::Normal;

    // Reads "settings.json" of the bundled data; no "LocalStandIn" object gives the defaults.
    // A value of the wrong type, a negative time or an unknown behaviour throws
    // std::runtime_error naming the field.
    static StandInVideoSettings Read(const Assets& assets);
    static StandInVideoSettings Parse(std::string_view json, std::string_view where);
};

}  // namespace host
