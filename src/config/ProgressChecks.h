// Checks of rows a designer can write that load fine but can never do their job: a main task
// no rule ever advances (the chain of main tasks would stop at it for good) and a headquarters
// training of an attribute the rebuild reads before the trainings apply (sold, but no effect).
#pragma once

#include "config/Validation.h"

namespace cfg {

// Main tasks count levels won, industry levels, soldiers recruited, training levels and
// chapters unlocked, each of the kind their NeedId names. Videos, industry income and
// bounties are counted for daily tasks only, and a main task without NeedId meets no goal.
void CheckMainTaskGoals(const Tables& tables, ValidationIssues& out);
// The team capacity (Command, ExtraSoldierValue) is worked out before the trainings are
// added, so a training of either attribute never changes anything.
void CheckTrainingAttributes(const Tables& tables, ValidationIssues& out);

}  // namespace cfg
