// One entry of the fight pop-up's presentation timeline: an instruction to the cloud or to one
// actor, stamped with the play time at which it was issued. The screen plays these; tests and
// the headless run read them.
#pragma once

#include <cstdint>
#include <string>

namespace mg {

enum class FightCueKind {
    CloudCreate,      // instantiate the cloud (animation = its particle address) at the cloud's place
    CloudPlay,        // the cloud plays `animation` once from the start
    ClearAnimations,  // the actor drops its queued animations
    PlayOnce,         // the actor plays `animation` once after `delay`
    PlayLoop,         // the actor plays `animation` in a loop
    MoveToFumes,      // the actor moves to the cloud's place over `duration` after `delay`
    MoveToSlot,       // the actor moves back to its slot over `duration` after `delay`
};

struct FightCue {
    double at = 0.0;   // play time since the fight started
    FightCueKind kind = FightCueKind::CloudPlay;
    int32_t camp = 0;  // 0 the cloud, 1 a player actor, 2 an enemy actor
    int32_t index = 0; // the actor's index within its side
    std::string animation;
    float delay = 0.0f;
    float duration = 0.0f;
    bool easeOutCubic = false;
};

}  // namespace mg
