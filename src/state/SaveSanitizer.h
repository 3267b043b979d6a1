// Holds a freshly read save to what the rules allow: each value out of range is clamped or
// set back to a new player's value, with one log line that says where ("IndustryList.2001.level")
// and what changed; everything else in the save is kept as it was read.
#pragma once

#include "state/PlayerData.h"
#include "state/SaveLimits.h"

#include <string>
#include <string_view>

namespace host {
class Log;
}

namespace mg {

class SaveSanitizer {
public:
    SaveSanitizer(const SaveLimits& limits, host::Log& log) : limits_(limits), log_(log) {}

    // Repairs `player` in place; returns how many values were changed.
    int Repair(PlayerData& player);

private:
    // Each sets `value` to `fallback` (with the log line) when it breaks the bound.
    void AtLeast(std::string_view where, int32_t& value, int32_t low, int32_t fallback);
    void Within(std::string_view where, int32_t& value, int32_t low, int32_t high);
    void Amount(std::string_view where, double& value);
    void Seconds(std::string_view where, float& value);
    void Note(std::string_view where, const std::string& from, const std::string& to);

    const SaveLimits& limits_;
    host::Log& log_;
    int repaired_ = 0;
};

}  // namespace mg
