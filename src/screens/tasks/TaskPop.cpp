#include "screens/tasks/TaskPop.h"

#include "features/FeatureServices.h"
#include "framework/ScreenContext.h"
#include "framework/kit/Badge.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TabStrip.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

#include <string>

namespace mg {

void TaskPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    ScreenContext& context = Context();
    model_ = std::make_unique<TaskPopModel>(context.main, context.features.tasks);
    // Some progress (videos watched today) moves without an event the task rules follow: the
    // pop-up asks for the current figures when it opens.
    context.features.tasks.UpdateAllTask();
    list_ = &PartAt<RecycleList>(root, "Window/List", "recycle list");
    empty_ = root.Find("Window/Empty");
    if (!empty_) throw std::runtime_error("screen " + root.Path() + ": no \"Window/Empty\"");
    tabBadges_ = {&PartAt<Badge>(root, "Window/tabBadges/Main", "badge"), &PartAt<Badge>(root, "Window/tabBadges/Daily", "badge")};
    for (int tab = 0; tab < 2; ++tab) {
        tabBadges_[size_t(tab)]->SetCondition([this, tab] { return model_->CanClaim(tab) ? 1 : 0; });
    }
    list_->SetBinder([this](host::Node& row, int index) { Bind(row, index); });
    list_->SetRowIdentity([this](int index) {
        return index < int(rows_.size()) ? "task_" + std::to_string(rows_[size_t(index)].id) : std::string("task");
    });
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
    PartAt<CountdownText>(root, "Window/Reset/Countdown", "countdown").Start([this] { return double(model_->SecondsToReset()); });

    // A claim pays items; the other events move a task's progress (the task rules listen first).
    MainManager& main = context.main;
    for (host::Event* event : {&main.ItemEvent, &main.LevelEvent, &main.IndustryEvent, &main.SoldierTrainEvent,
                               &main.OfferEvent, &main.TaskEvent}) {
        subscriptions_.push_back(event->Subscribe([this] { Reload(); }));
    }
    TabStrip& tabs = PartAt<TabStrip>(root, "Window/tabs", "tab strip");
    tabs.SetTabs({"主线任务", "每日任务"});
    subscriptions_.push_back(tabs.onChanged.Subscribe([this](int index) { ShowTab(index); }));
    ShowTab(tabs.Current());
}

void TaskPop::ShowTab(int index) {
    tab_ = index == 1 ? 1 : 0;
    list_->ScrollTo(0);
    Reload();
}

void TaskPop::Reload() {
    rows_ = tab_ == 0 ? model_->MainRows() : model_->DailyRows();
    empty_->SetActive(rows_.empty());
    if (list_->Count() == int(rows_.size())) {
        list_->Refresh();
    } else {
        list_->SetCount(int(rows_.size()));
    }
    for (Badge* badge : tabBadges_) badge->Refresh();
}

void TaskPop::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const TaskRow& task = rows_[size_t(index)];
    const bool firstUse = rowIndex_.find(&row) == rowIndex_.end();
    rowIndex_[&row] = index;
    PartAt<ItemCell>(row, "ItemCell", "item cell").SetItem(Context().main.Tables(), task.rewardId, task.rewardNum);
    PartAt<host::Text>(row, "Name", "text").text = task.goal;
    PartAt<host::Text>(row, "Detail", "text").text =
        task.stepText.empty() ? "奖励：" + task.rewardText : task.stepText + "  奖励：" + task.rewardText;
    // The bar glides when a task's progress moves, but jumps when the row is reused for another
    // task (a tab change, a claimed task replaced), so no bar fills from another task's value.
    ProgressBar& bar = PartAt<ProgressBar>(row, "Progress", "progress bar");
    bar.SetValue(double(task.value), double(task.need));
    const int32_t shown = tab_ * 1000000 + task.id;
    if (const auto was = rowTask_.find(&row); was == rowTask_.end() || was->second != shown) bar.Snap();
    rowTask_[&row] = shown;
    host::Node* claim = row.Find("claimBtn");
    host::Node* state = row.Find("State");
    if (!claim || !state) throw std::runtime_error("screen " + GetNode().Path() + ": a task row needs \"claimBtn\" and \"State\"");
    claim->SetActive(task.claimable);
    state->SetActive(!task.claimable);
    PartAt<host::Text>(row, "State", "text").text = task.finished ? "已完成" : "进行中";
    if (firstUse) {
        subscriptions_.push_back(PartAt<host::Button>(row, "claimBtn", "button").onClick.Subscribe([this, node = &row] {
            const auto it = rowIndex_.find(node);
            if (it == rowIndex_.end() || it->second >= int(rows_.size())) return;
            model_->Claim(tab_, rows_[size_t(it->second)].id);
            // A claimed main task is replaced after its reward was paid: shown anew here.
            Reload();
        }));
    }
}

}  // namespace mg
