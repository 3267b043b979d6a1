// The window's frame schedule: frames fall due a period apart whatever each frame and wait
// took, waits round up to whole milliseconds, and a long stall restarts the schedule.
#include "app/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

TEST(FramePacer, KeepsTheRateWithoutDrift) {
    mg::app::FramePacer pacer(kPeriod, 10.0);
    double now = 10.0;
    // Each wait overshoots by up to a millisecond, as a rounded-up sleep does, and the frames
    // take irregular times: after 600 frames the schedule is still exactly ten seconds on.
    for (int frame = 0; frame < 600; ++frame) {
        ASSERT_LE(pacer.Remaining(now), 0.0) << frame;
        pacer.Begin(now);
        now += 0.004 + 0.003 * (frame % 3);  // the frame's own work
        now += pacer.WaitMillis(now) / 1000.0;
        EXPECT_GE(now, pacer.Due() - 1e-9) << frame;
        EXPECT_LT(now - pacer.Due(), 0.001 + 1e-9) << frame;
    }
    EXPECT_NEAR(pacer.Due(), 10.0 + 600 * kPeriod, 1e-9);
}

TEST(FramePacer, WaitsRoundUpAndADueFrameWaitsNothing) {
    mg::app::FramePacer pacer(kPeriod, 0.0);
    EXPECT_EQ(pacer.WaitMillis(0.0), 0);
    pacer.Begin(0.0);
    EXPECT_EQ(pacer.WaitMillis(0.0), 17);      // 16.67 ms
    EXPECT_EQ(pacer.WaitMillis(0.0166), 1);    // 0.07 ms left still waits
    EXPECT_EQ(pacer.WaitMillis(0.02), 0);
}

TEST(FramePacer, AStallRestartsTheScheduleInsteadOfRushing) {
    mg::app::FramePacer pacer(kPeriod, 0.0);
    pacer.Begin(0.0);
    // A frame two periods late is caught up on the schedule ...
    pacer.Begin(2 * kPeriod);
    EXPECT_NEAR(pacer.Due(), 2 * kPeriod, 1e-12);
    // ... but after a second's stall the next frame comes one period after it, not at once
    // sixty times over.
    pacer.Begin(1.0);
    EXPECT_NEAR(pacer.Due(), 1.0 + kPeriod, 1e-12);
    EXPECT_GT(pacer.Remaining(1.0), 0.0);
}

}  // namespace
