// What the mouse training screen does beyond the manager's operations: starting slot 1 freely
// and slot 2 through a rewarded video that spends one stored charge, and adopting a finished
// run's candidates for diamonds.
#pragma once

#include "config/GameIds.h"
#include <cstdint>
#include <functional>
#include <memory>

namespace mg {

class MainManager;
class RewardedVideo;
struct MouseBase;

class MouseTrainRules {
public:
    static constexpr int32_t kFreeSlot = ids::kFreeTrainSlot;
    static constexpr int32_t kVideoSlot = ids::kVideoTrainSlot;

    MouseTrainRules(MainManager& main, RewardedVideo& video) : main_(main), video_(video) {}

    // The diamonds adopting `candidate` costs, by its star grade.
    int32_t AdoptPrice(const MouseBase& candidate) const;
    // Adopts candidate `index` of slot `slotId`: pays the diamonds, adds the mouse to the roster
    // and empties its place, so a candidate is adopted once. False when the place is empty or
    // the diamonds are short (the shortage tip).
    bool Adopt(int32_t slotId, int32_t index);

    void StartFreeTrain();
    // Plays a video; when it is watched, one charge is spent and slot 2 starts. Nothing happens
    // (a log line) without a charge or while slot 2 cannot be started.
    void StartVideoTrain();

private:
    bool CanStartVideoTrain() const;

    MainManager& main_;
    RewardedVideo& video_;
    bool videoPlaying_ = false;
    // Expires with this object, so a video result arriving later finds it gone.
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

}  // namespace mg
