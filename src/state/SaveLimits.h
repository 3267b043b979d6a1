// The bounds a loaded save is held to: what the tables allow (industry and training levels,
// the mouse level cap, the stored video-training charges) and what no rule ever produces (a
// negative amount, a cycle of no length, a name of megabytes). The rules fill it from the
// tables; a test fills a few rows by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>

namespace mg {

struct SaveLimits {
    std::map<int32_t, int32_t> industryMaxLevel;  // industry id → highest level
    std::map<int32_t, float> industryCycle;       // industry id → its table cycle (seconds)
    std::map<int32_t, int32_t> trainMaxLevel;     // soldier training id → highest level
    int32_t mouseMaxLevel = std::numeric_limits<int32_t>::max();
    int32_t adTrainCountMax = std::numeric_limits<int32_t>::max();
    size_t nameMaxBytes = 64;
};

}  // namespace mg
