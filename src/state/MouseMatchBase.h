// One competition slot: the competition drawn into it, how far it has run, the mice
// entered and the chance of a doubled reward.
#pragma once

#include <cstdint>
#include <vector>

namespace mg {

struct MouseMatchBase {
    MouseMatchBase() = default;

    int32_t matchId = 0;
    float totalTime = 0.0f;  // seconds run so far
    float Time = 0.0f;       // seconds the competition lasts
    std::vector<int32_t> mouseBases;  // uids, in the order entered
    bool isStart = false;
    bool isComplete = false;
    int32_t DoubleRate = 0;  // percent

    template <typename V>
    void Visit(V& v);
    bool operator==(const MouseMatchBase&) const = default;
};

template <typename V>
void MouseMatchBase::Visit(V& v) {
    v("matchId", matchId);
    v("totalTime", totalTime);
    v("Time", Time);
    v("mouseBases", mouseBases);
    v("isStart", isStart);
    v("isComplete", isComplete);
    v("DoubleRate", DoubleRate);
}

}  // namespace mg
