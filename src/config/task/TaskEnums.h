// Enumerations of the task module. Documents carry their integer values; a value that names
// no member still loads and is kept as that integer.
#pragma once

namespace cfg::task {

// What a main or daily task measures.
enum class TaskType {
    None = 0,
    TaskLevel = 1,
    TaskIndustry = 2,
    TaskSoldier = 3,
    TaskSoldierTrain = 4,
    MapUnlock = 5,
    TaskAD = 6,
    TaskIncome = 7,
    TaskOffer = 8,
};

}  // namespace cfg::task
