// Where the game learns the time: the local wall clock and the real time since start. Rules
// take a Clock instead of reading the system clock, so tests run on a fixed one.
#pragma once

#include "host/DateTime.h"

#include <chrono>
#include <cstdint>

namespace host {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
    // Seconds of real time since the program started (unaffected by wall-clock changes).
    virtual double RealtimeSinceStartup() const = 0;
    // Whole seconds since 1970-01-01 00:00 UTC, what web services stamp requests with.
    virtual int64_t UnixSeconds() const = 0;
};

// The machine's clock, in the local time zone.
class SystemClock final : public Clock {
public:
    SystemClock();
    DateTime Now() const override;
    double RealtimeSinceStartup() const override;
    int64_t UnixSeconds() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

// A clock that only moves when told to; both readings advance together.
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime now = DateTime::FromCivil(2026, 1, 1, 12)) : now_(now) {}
    DateTime Now() const override { return now_; }
    double RealtimeSinceStartup() const override { return realtime_; }
    // Reads the fixed wall clock as UTC, so a test knows the stamp it will see.
    int64_t UnixSeconds() const override;
    void Set(DateTime now) { now_ = now; }
    // Moves the wall clock and the real time forward by `seconds`.
    void Advance(double seconds);
    // Moves only the wall clock, as when the player changes the device time.
    void SetWallOnly(DateTime now) { now_ = now; }

private:
    DateTime now_;
    double realtime_ = 0.0;
};

}  // namespace host
