/*
 * Keeps a single due time, which Begin moves forward and the waits are measured against.
 */
#include "app/FramePacer.h"

#include <cmath>

namespace mg::app {

namespace {
constexpr double kMostFramesBehind = 4.0;  // further behind than this, the schedule restarts
}

// The first frame is due at once.
FramePacer::FramePacer(double periodSeconds, double nowSeconds) : period_(periodSeconds), due_(nowSeconds) {}

int FramePacer::WaitMillis(double nowSeconds) const {
    const double remaining = Remaining(nowSeconds);
    if (remaining <= 0.0) return 0;
    return static_cast<int>(std::ceil(remaining * 1000.0));
}

void FramePacer::Begin(double nowSeconds) {
    due_ += period_;
    // With a 10 ms period, a frame beginning 50 ms past the new due time exceeds the 40 ms limit,
    // so the next falls due 10 ms from now.
    if (nowSeconds - due_ > kMostFramesBehind * period_) due_ = nowSeconds + period_;
}

}  // namespace mg::app
