// One actor shown on a side of the fight: which soldier kind it stands for, its animation
// template and its slot; what it plays is on the cloud's timeline. Actors are decoration; the fight works on the pools.
#pragma once

#include <cstdint>
#include <string>

namespace mg {

struct FightActor {
    int32_t soldierId = 0;
    std::string Spine;       // template name; instantiated from "Cat/" + Spine
    int32_t slot = 0;        // 0 to 4; it stands there idling (looped "idle") between clouds
};

}  // namespace mg
