// The statistics as the player reads them: one labelled row per figure, in the order the
// statistics tab and `mousegang stats` show them.
#pragma once

#include "state/GameStats.h"

#include <string>
#include <vector>

namespace mg {

struct StatsRow {
    std::string label;
    std::string value;
};

class StatsReport {
public:
    static std::vector<StatsRow> Rows(const GameStats& stats);
    // "1小时02分03秒" for 3723.4 seconds.
    static std::string Duration(double seconds);
};

}  // namespace mg
