// The task pop-up (任务), in two tabs: the shown main tasks and the day's tasks, each a row with
// its goal, a progress bar, the reward and a claim button while the goal is met; below, the
// time left until the daily tasks are dealt anew. TaskPopModel holds what it shows.
#pragma once

#include "features/TaskPopModel.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <map>
#include <memory>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class Badge;
class RecycleList;

class TaskPop final : public PageClass<TaskPop> {
public:
    static constexpr std::string_view kTypeName = "TaskPop";

    // Finds "Window/tabs", "Window/List", "Window/Empty", "Window/Reset/Countdown" and
    // "Window/closeBtn", and follows the events that change a task's progress.
    void Init() override;

    int Tab() const { return tab_; }
    const std::vector<TaskRow>& Rows() const { return rows_; }

private:
    void ShowTab(int index);
    void Reload();
    void Bind(host::Node& row, int index);

    std::unique_ptr<TaskPopModel> model_;
    RecycleList* list_ = nullptr;
    host::Node* empty_ = nullptr;
    std::vector<Badge*> tabBadges_;
    int tab_ = 0;
    std::vector<TaskRow> rows_;
    std::map<host::Node*, int> rowIndex_;  // which entry each reused row shows
    std::map<host::Node*, int32_t> rowTask_;  // the tab and task each row last showed
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
