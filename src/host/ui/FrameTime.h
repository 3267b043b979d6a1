// The frame loop's time: the step of the current frame and the game time accumulated from the
// steps (it stops while the game is paused, unlike the real time of host::Clock).
#pragma once

#include <cstdint>

namespace host {

struct FrameTime {
    float deltaTime = 0.0f;
    double time = 0.0;
    uint64_t frameCount = 0;

    void Advance(float dt) {
        deltaTime = dt;
        time += dt;
        ++frameCount;
    }
};

}  // namespace host
