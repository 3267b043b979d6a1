// One mouse training slot: whether it runs, how long it has run, and the candidate mice a
// finished run offers (a fixed number of places, each empty or holding a mouse).
#pragma once

#include "state/MouseBase.h"

#include <optional>
#include <vector>

namespace mg {

struct MouseTrainBase {
    // A fresh slot that may be started.
    MouseTrainBase() = default;

    bool isTraining = false;
    float TrainTime = 0.0f;
    std::vector<std::optional<MouseBase>> mouses;
    bool isStart = true;

    template <typename V>
    void Visit(V& v);
    bool operator==(const MouseTrainBase&) const = default;
};

template <typename V>
void MouseTrainBase::Visit(V& v) {
    v("isTraining", isTraining);
    v("TrainTime", TrainTime);
    v("mouses", mouses);
    v("isStart", isStart);
}

}  // namespace mg
