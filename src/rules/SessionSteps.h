// The steps of a session start that belong to other rule families and to the feature
// services (competition slots, daily tasks, the shop, the starter mouse, bounties, the offline
// catch-up, draw pools). MainManager runs them at their fixed places in the new-game and
// online sequences; each owner binds its step once, when it is built. A step nobody has bound
// yet is passed over, so the core sequence runs on its own.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace mg {

// The owned steps of a new game, in the order InitPlayer reaches them.
enum class NewPlayerStep {
    MouseMatchSlots,  // eight competition slots drawn from the unlocked pool (AddMouseMatchList(-1))
    DayTasks,         // the task manager's ResetDayTask
    Shop,             // the shop manager's ResetShop
    StarterMouse,     // the fixed starter mouse, added with AddMouse
    Offers,           // BuildOffers
    Count
};

// The owned steps of Online, in order. OfflineCatchUp runs only after a save was read.
enum class OnlineStep {
    OfflineCatchUp,  // OnlineGetFun
    DrawPools,       // the draw manager's InitPool
    Shop,            // the shop manager's Init
    Tasks,           // the task manager's Init
    Count
};

class SessionSteps {
public:
    using Step = std::function<void()>;

    // Binding a step twice is a wiring fault (two owners) and throws.
    void Bind(NewPlayerStep step, Step action);
    void Bind(OnlineStep step, Step action);
    bool IsBound(NewPlayerStep step) const { return static_cast<bool>(newPlayer_[Index(step)]); }
    bool IsBound(OnlineStep step) const { return static_cast<bool>(online_[Index(step)]); }
    void Run(NewPlayerStep step) const;
    void Run(OnlineStep step) const;

private:
    static size_t Index(NewPlayerStep step) { return static_cast<size_t>(step); }
    static size_t Index(OnlineStep step) { return static_cast<size_t>(step); }

    std::array<Step, static_cast<size_t>(NewPlayerStep::Count)> newPlayer_;
    std::array<Step, static_cast<size_t>(OnlineStep::Count)> online_;
};

}  // namespace mg
