// A local civil date and time, as the player's wall clock shows it. The game stamps saves,
// measures time away and finds the daily reset hour in local time, so arithmetic here is on
// civil seconds (no time-zone or daylight-saving shifts), which keeps it deterministic in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class DateTime {
public:
    DateTime() = default;
    // Milliseconds since 0001-01-01 00:00:00 local civil time.
    static DateTime FromMillis(int64_t millis) { DateTime d; d.millis_ = millis; return d; }
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // The earliest representable moment (0001-01-01 00:00:00), what a missing stamp reads as.
    static DateTime MinValue() { return DateTime(); }

    int64_t Millis() const { return millis_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1 on January 1st
    int Hour() const;
    int Minute() const;
    int Second() const;

    // Seconds from `earlier` to this moment (negative when `earlier` is later).
    double SecondsSince(DateTime earlier) const { return double(millis_ - earlier.millis_) / 1000.0; }
    DateTime AddSeconds(double seconds) const;

    // "yyyy-MM-dd HH:mm:ss", the one pattern the save file uses.
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t millis_ = 0;
};

}  // namespace host
