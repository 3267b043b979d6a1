// The player's progress on one main or daily task.
#pragma once

#include <cstdint>

namespace mg {

// Which list a task record belongs to. The task tables have their own, unrelated TaskType
// (cfg::task::TaskType: what a task measures).
enum class TaskType { Day = 0, Main = 1 };

struct TaskBase {
    TaskBase() = default;

    int32_t Id = 0;
    int32_t Value = 0;  // progress
    mg::TaskType Type = mg::TaskType::Day;
    bool isFinish = false;     // claimed for good
    int32_t DayTaskLevel = 0;  // current step of a daily task

    template <typename V>
    void Visit(V& v);
    bool operator==(const TaskBase&) const = default;
};

template <typename V>
void TaskBase::Visit(V& v) {
    v("Id", Id);
    v("Value", Value);
    v("Type", Type);
    v("isFinish", isFinish);
    v("DayTaskLevel", DayTaskLevel);
}

}  // namespace mg
