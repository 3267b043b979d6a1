/*
 * Keeps one callable per session step in two arrays indexed by the step's enum value. Owners fill
 * the slots through Bind, and Run calls what it finds there.
 */
#include "rules/SessionSteps.h"

#include <stdexcept>
#include <string>

namespace mg {

namespace {
// Both checks come before the assignment, so a refused bind leaves the slot as it was. The family
// and index serve only the messages.
template <typename Slot>
void BindOnce(Slot& slot, SessionSteps::Step action, const char* family, size_t index) {
    if (!action) throw std::invalid_argument(std::string("SessionSteps: empty action for ") + family + " step " +
                                             std::to_string(index));
    if (slot) throw std::logic_error(std::string("SessionSteps: ") + family + " step " + std::to_string(index) +
                                     " is bound twice");
    slot = std::move(action);
}
}  // namespace

void SessionSteps::Bind(NewPlayerStep step, Step action) {
    // Count is the array's size, not a step; operator[] below does not check bounds.
    if (step >= NewPlayerStep::Count) throw std::out_of_range("SessionSteps: no such new-game step");
    BindOnce(newPlayer_[Index(step)], std::move(action), "new-game", Index(step));
}

void SessionSteps::Bind(OnlineStep step, Step action) {
    if (step >= OnlineStep::Count) throw std::out_of_range("SessionSteps: no such online step");
    BindOnce(online_[Index(step)], std::move(action), "online", Index(step));
}

void SessionSteps::Run(NewPlayerStep step) const {
    // An unbound slot tests false and is skipped, while at() throws for an index past the end.
    if (const Step& action = newPlayer_.at(Index(step))) action();
}

void SessionSteps::Run(OnlineStep step) const {
    if (const Step& action = online_.at(Index(step))) action();
}

}  // namespace mg
