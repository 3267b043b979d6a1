// Civil calendar arithmetic for DateTime (proleptic Gregorian, days from 0001-01-01).
#include "host/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

// Days from 1970-01-01 for a civil date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the very end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Eras are 400-year blocks of 146097 days. The adjustment makes the division round down for
    // negative years: y = -1 gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since March 1st: March 1st gives 0 and April 1st gives 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil; the two must keep the same March-based year and the same offset.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. On the era's last day, doe = 146096, this is
    // 145999 / 365 = 399; without the last term it would reach 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March = 0, so 10 and 11 are January and February, which move to the next
    // calendar year below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Civil{static_cast<int>(y + (m <= 2)), m, d};
}

const int64_t kEpochOffsetDays = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01

// Plain division rounds toward zero; this rounds down, so -1 ms falls on day -1 rather than day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

// Nothing is range-checked. Day and time fields are simply added up, so an excess carries over:
// 2026-02-30 becomes 2026-03-02, which Parse relies on.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochOffsetDays;
    return FromMillis(days * kMillisPerDay + ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond);
}

// Shifts the day count from 0001-01-01 back to the 1970 base that CivilFromDays expects.
static Civil CivilOf(int64_t millis, int64_t offsetDays) {
    return CivilFromDays(FloorDiv(millis, kMillisPerDay) - offsetDays);
}

int DateTime::Year() const { return CivilOf(millis_, kEpochOffsetDays).year; }
int DateTime::Month() const { return static_cast<int>(CivilOf(millis_, kEpochOffsetDays).month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(millis_, kEpochOffsetDays).day); }

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(millis_, kEpochOffsetDays);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

int DateTime::Hour() const { return static_cast<int>(FloorDiv(millis_, 3'600'000) % 24); }
int DateTime::Minute() const { return static_cast<int>(FloorDiv(millis_, 60'000) % 60); }
int DateTime::Second() const { return static_cast<int>(FloorDiv(millis_, 1000) % 60); }

// Rounds to the nearest millisecond, so a step of 0.0004 s adds nothing.
DateTime DateTime::AddSeconds(double seconds) const {
    return FromMillis(millis_ + static_cast<int64_t>(std::llround(seconds * 1000.0)));
}

// Milliseconds are dropped, so parsing the result gives back the start of that second.
std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Exactly "yyyy-MM-dd HH:mm:ss".
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto field = [&](size_t pos, size_t len, int& out) {
        const char* b = text.data() + pos;
        for (size_t i = 0; i < len; ++i) {
            if (b[i] < '0' || b[i] > '9') return false;  // no signs or spaces inside a field
        }
        auto [p, ec] = std::from_chars(b, b + len, out);
        return ec == std::errc() && p == b + len;
    };
    int y, mo, d, h, mi, s;
    if (!field(0, 4, y) || !field(5, 2, mo) || !field(8, 2, d) || !field(11, 2, h) || !field(14, 2, mi) ||
        !field(17, 2, s)) {
        return std::nullopt;
    }
    // The day has no upper limit here; the check after FromCivil catches it, because a day past
    // the month's end comes back with a different number.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const DateTime result = FromCivil(y, mo, d, h, mi, s);
    if (result.Day() != d) return std::nullopt;  // 2026-02-30 and the like
    return result;
}

}  // namespace host
