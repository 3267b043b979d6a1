// The once-a-day reset at 05:00 local time: bounties rebuilt, daily tasks and the shop dealt
// anew, the daily counters zeroed. Checked at start-up, every few seconds of real time and
// whenever the game comes back from the background.
#pragma once

#include <functional>

namespace mg {

class MainManager;
class PlayerData;

class DailyManager {
public:
    explicit DailyManager(MainManager& main);

    // Resets when a new day has begun: at the first check at or after 05:00 of a later day,
    // at once after two days or more. A clock standing before the last reset's day (set
    // back) starts no new day.
    void CheckRefresh();
    // The reset itself, in its fixed order.
    void RefreshData();

    // Start-up's check.
    void Start();
    // The frame loop's call: checks when more than 5 s of real time have passed since the last.
    void Update();
    // The game came back from the background.
    void OnResume();

    // Where the task manager and the shop manager deal their daily lists; unbound, skipped.
    void SetResetDayTask(std::function<void()> reset) { resetDayTask_ = std::move(reset); }
    void SetResetShop(std::function<void()> reset) { resetShop_ = std::move(reset); }

    float lastCheckTime = 0.0f;  // real time since start-up of the last check

private:
    // The year of the day in lastDayOfYear: known once a reset ran in this run, else worked
    // out from the save's stamp; 0 when neither tells.
    int YearOfLastReset(const PlayerData& player) const;

    MainManager& main_;
    int lastResetYear_ = 0;
    std::function<void()> resetDayTask_;
    std::function<void()> resetShop_;
};

}  // namespace mg
