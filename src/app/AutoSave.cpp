// Autosave timing and play-time statistics.
#include "app/AutoSave.h"

#include "host/Clock.h"
#include "rules/MainManager.h"

namespace mg::app {

// Adds up play time each frame and, on request or when the interval is over, restarts the timer,
// counts the day and calls OffLine.
void AutoSave::CountToday() { main_.Stats().PlayedOn(clock_.Now().ToString().substr(0, 10)); }

bool AutoSave::Frame(float dt) {
    main_.Stats().playSeconds += dt;
    sinceSave_ += dt;
    // Taken before the interval test, so a request arriving on a due frame shares that save.
    const bool requested = main_.TakeSaveRequest();
    if (!requested && sinceSave_ < kIntervalSeconds) return false;
    sinceSave_ = 0.0;
    ++saves_;
    CountToday();
    main_.OffLine();
    return true;
}

}  // namespace mg::app
