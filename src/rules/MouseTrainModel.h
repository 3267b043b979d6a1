// What the training tab shows and does, without its widgets: the two training slots (idle,
// running with its time left, or offering candidates with their adoption price), the video
// slot's stored charges and the time to the next one, starting, adopting and closing a run.
#pragma once

#include "rules/MouseRosterModel.h"
#include "rules/MouseTrainRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg {

class MainManager;
class RewardedVideo;
struct MouseTrainBase;

class MouseTrainModel {
public:
    enum class State { Idle, Running, Offering };
    struct Candidate {
        MouseRosterModel::MouseRow mouse;  // id 0: not adopted yet, so it has no uid
        int32_t price = 0;                 // diamonds
    };
    struct Slot {
        int32_t id = 0;
        bool video = false;  // started with a watched video and a stored charge
        State state = State::Idle;
        double secondsLeft = 0.0;                     // while running
        std::vector<std::optional<Candidate>> candidates;  // while offering; none: adopted or empty
    };

    MouseTrainModel(MainManager& main, RewardedVideo& video) : main_(main), rules_(main, video), roster_(main) {}

    std::vector<Slot> Slots() const;
    std::optional<Slot> SlotOf(int32_t id) const;
    int32_t VideoCharges() const;
    int32_t MostVideoCharges() const;
    // Seconds to the next stored charge; none while the store is full or before the charges count.
    std::optional<double> SecondsToNextCharge() const;

    // Slot 1 starts at once; slot 2 through a video and a charge (a tip when no video is ready).
    void Start(int32_t id);
    // Adopts candidate `index` of slot `id` for diamonds (the shortage tip when short).
    bool Adopt(int32_t id, int32_t index);
    // Ends the offer: the candidates left go, and the slot may be started again.
    void Close(int32_t id);

private:
    Slot MakeSlot(int32_t id, const MouseTrainBase& slot) const;

    MainManager& main_;
    MouseTrainRules rules_;
    MouseRosterModel roster_;
};

}  // namespace mg
