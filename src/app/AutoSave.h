// When the running game saves besides pause, focus loss and quit: after every 60 seconds of
// play, and at the first frame after a change the player would hate to lose (the rules ask
// with MainManager::RequestSave). The frame only stamps and encodes the state; the background
// writer does the disk work. It also keeps the play-time statistics.
#pragma once

#include <cstdint>

namespace host {
class Clock;
}

namespace mg {
class MainManager;
}

namespace mg::app {

class AutoSave {
public:
    static constexpr double kIntervalSeconds = 60.0;

    AutoSave(MainManager& main, const host::Clock& clock) : main_(main), clock_(clock) {}

    // One frame of `dt` seconds of play; true when it started a save.
    bool Frame(float dt);
    // A save was made another way (pause, focus loss, quit): the interval starts again.
    void Restart() { sinceSave_ = 0.0; }
    // Counts today as played (the first frame and every save do it).
    void CountToday();
    uint64_t Saves() const { return saves_; }

private:
    MainManager& main_;
    const host::Clock& clock_;
    double sinceSave_ = 0.0;
    uint64_t saves_ = 0;
};

}  // namespace mg::app
