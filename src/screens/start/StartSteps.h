// The start sequence once the main scene is active, in its fixed order: the main panel is
// opened first (its template needs neither the tables nor the player), then the tables, the
// player online, the daily check, and last the main panel filled with what they brought.
#pragma once

#include <functional>

namespace host {
class Log;
}

namespace mg {

class Page;

struct StartSteps {
    std::function<Page*()> openMainPanel;
    std::function<void()> initTables;
    std::function<void()> online;      // reads the save (or makes a new player), pays out the time away
    std::function<void()> dailyCheck;  // the daily checker made and run at once
    std::function<void()> afterStart;  // what stands on the player (the resource bar)
};

// Runs the steps in their order; the page the first step opened is filled last when it is an
// InfoPage.
void RunStartSteps(const StartSteps& steps);

}  // namespace mg
