// The window's frame schedule: frames fall due one period apart, counted from when the last one
// was due rather than from when it ended, so the rounding of each wait never adds up and the
// game keeps exactly its frame rate. After a stall longer than a few frames (a dragged window,
// a debugger) the schedule starts again from the present instead of rushing to catch up.
#pragma once

#include <cstdint>

namespace mg::app {

class FramePacer {
public:
    FramePacer(double periodSeconds, double nowSeconds);

    // Seconds until the next frame is due; 0 or less when it is due already.
    double Remaining(double nowSeconds) const { return due_ - nowSeconds; }
    // Whole milliseconds to wait for it (rounded up, so a wait never ends early), 0 when due.
    int WaitMillis(double nowSeconds) const;
    // The due frame begins at `nowSeconds`: the next one falls due a period later.
    void Begin(double nowSeconds);

    double Due() const { return due_; }

private:
    double period_;
    double due_;
};

}  // namespace mg::app
