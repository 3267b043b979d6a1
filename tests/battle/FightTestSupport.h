// Shared helpers of the battle tests: a recording report and a frame stepper.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/FightReport.h"

namespace mg::test {

struct RecordedReport {
    bool offer = false;
    bool win = false;
    int32_t index = 0;
    std::vector<FightBase> result;
};

class RecordingReport final : public FightReport {
public:
    void FightFinish(bool win, int32_t levelId, const std::vector<FightBase>& result) override {
        calls.push_back({false, win, levelId, result});
    }
    void FightFinishOffer(bool win, int32_t index, const std::vector<FightBase>& result) override {
        calls.push_back({true, win, index, result});
    }
    std::vector<RecordedReport> calls;
};

// Frames of a quarter second: exact in binary, so a turn is 1.25 s cloud, 2.25 s player's hit,
// 2.5 s enemy's hit and reset, ten frames in all.
inline constexpr float kFrame = 0.25f;
inline constexpr int kFramesPerTurn = 10;

template <typename Stepper>
void Frames(Stepper& s, int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) s.Update(dt);
}

}  // namespace mg::test
