// What the competitions tab shows and does, without its widgets: the row of competition
// slots with their demands, rewards, entered mice, doubling chance, running time and what a
// doubled win unlocks; the mice that may enter a slot with the chance each adds; entering,
// taking out, starting within the day's allowance, collecting and the video refresh.
#pragma once

#include "rules/MouseRosterModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mg {

class MainManager;
class RewardedVideo;

class MouseMatchModel {
public:
    enum class State { Open, Running, Complete };
    struct Reward {
        int32_t itemId = 0;
        int32_t num = 0;
    };
    struct Match {
        int index = 0;
        int32_t matchId = 0;
        std::string name;
        std::string des;
        int32_t stars = 0;
        int32_t mouseNum = 0;
        std::vector<std::string> demands;  // the first two, "搏斗 ≥ 12"
        std::vector<Reward> rewards;
        std::vector<int32_t> entered;      // uids
        int32_t doubleRate = 0;            // percent
        State state = State::Open;
        double secondsLeft = 0.0;
        double length = 0.0;
        std::string unlockText;            // what a doubled win unlocks ("" for nothing)
    };
    // A mouse that may enter a slot, with what it adds to the doubling chance.
    struct Entrant {
        MouseRosterModel::MouseRow mouse;
        int32_t addsRate = 0;  // percent: 100 / MouseNum when it meets every demand twice over
    };

    MouseMatchModel(MainManager& main, RewardedVideo& video) : main_(main), video_(video), roster_(main) {}

    std::vector<Match> Matches() const;
    Match MatchAt(int index) const;
    // The mice in no competition that meet every demand of slot `index`, the strongest first.
    std::vector<Entrant> Entrants(int index) const;
    // How many mice in no competition fall short of the slot's demands.
    int ShortOfDemands(int index) const;
    // Starts allowed a day (the MouseMatchValue attribute) and used today.
    int StartsAllowed() const;
    int StartsUsed() const;

    void Enter(int index, int32_t id);
    void TakeOut(int index, int32_t id);
    // Starts a full slot, counting it against the day's allowance; a tip when the slot is short
    // of mice or the allowance is used up.
    bool Start(int index);
    // Collects a finished slot; a doubled win says so in a tip, with the competition it unlocked.
    void Collect(int index);
    // Draws a new competition into an open slot after a watched video.
    void Refresh(int index);

private:
    MainManager& main_;
    RewardedVideo& video_;
    MouseRosterModel roster_;
    // Expires with this object, so a video result arriving later finds it gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mg
