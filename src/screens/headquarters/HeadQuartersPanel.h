// The headquarters: in the 兵种 tab every soldier kind with its attributes, recruiting at its
// cost, moving soldiers into and out of the team with the amount chooser, and the recruitment
// queue with its head's progress; in the 训练 tab the trainings and their level-ups.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/HeadQuartersModel.h"

#include <memory>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class ProgressBar;
class RecycleList;

class HeadQuartersPanel final : public PageClass<HeadQuartersPanel> {
public:
    static constexpr std::string_view kTypeName = "HeadQuartersPanel";

    // Finds its parts, fills both tabs and follows the soldier, training, team and item events.
    void Init() override;
    void Update(const host::FrameTime& time) override;

    // Shows tab `index` (0 兵种, 1 训练).
    void ShowTab(int index);
    // Asks how many soldiers of kind `id` to recruit, or to move into (`into`) or out of the team.
    void AskRecruit(int32_t id);
    void AskMove(int32_t id, bool into);

private:
    void Refresh();
    void ShowQueue();
    void BindSoldier(host::Node& row, int index);
    void BindTraining(host::Node& row, int index);

    std::unique_ptr<HeadQuartersModel> model_;
    std::vector<HeadQuartersModel::SoldierRow> soldiers_;
    std::vector<HeadQuartersModel::TrainRow> trainings_;
    host::Node* soldierTab_ = nullptr;
    host::Node* trainTab_ = nullptr;
    host::Text* teamText_ = nullptr;
    host::Text* queueTitle_ = nullptr;
    host::Text* queueLeft_ = nullptr;
    ProgressBar* queueBar_ = nullptr;
    host::Text* queueBarText_ = nullptr;
    RecycleList* soldierList_ = nullptr;
    RecycleList* trainList_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
    // The taps of each list row, replaced whenever the row is filled for another entry.
    std::unordered_map<host::Node*, std::vector<host::Subscription>> rowTaps_;
};

}  // namespace mg
