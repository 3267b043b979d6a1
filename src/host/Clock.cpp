// The machine clock in local civil time, and the fixed clock tests use.
#include "host/Clock.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

namespace host {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

DateTime SystemClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec, static_cast<int>(ms));
}

double SystemClock::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::UnixSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t FixedClock::UnixSeconds() const {
    const int64_t millis = now_.Millis() - DateTime::FromCivil(1970, 1, 1).Millis();
    // Floor, so a moment before 1970 stays in the second it belongs to.
    return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
}

void FixedClock::Advance(double seconds) {
    // Beyond about 3000 years the time would not fit a save's "yyyy-MM-dd HH:mm:ss" stamp.
    constexpr double kLongest = 1e11;
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLongest) {
        throw std::out_of_range("the clock cannot move by " + std::to_string(seconds) + " s");
    }
    const DateTime next = now_.AddSeconds(seconds);
    if (next.Year() < 1 || next.Year() > 9999) {
        throw std::out_of_range("the clock cannot move past the year 9999 or before the year 1");
    }
    now_ = next;
    realtime_ += seconds;
}

}  // namespace host
