// The competitions tab of the mice screen: the row of competition slots (demands, rewards,
// mice entered, doubling chance, what a doubled win unlocks, the running timer, collecting,
// the video refresh) and the entry panel of one slot, where mice are entered or taken out
// and the competition is started.
#pragma once

#include "host/Event.h"
#include "rules/MouseMatchModel.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class MouseRowView;
class RecycleList;
struct ScreenContext;

class MouseMatchTab {
public:
    static constexpr int kRewardCells = 3;  // "Reward/Item1" … "Item3"

    MouseMatchTab(const ScreenContext& context, host::Node& root, const MouseRowView& view);
    void Refresh();
    // Opens the entry panel of slot `index` (-1 closes it).
    void OpenEntry(int index);
    int EntryIndex() const { return entry_; }
    MouseMatchModel& Model() { return *model_; }

private:
    // One line of the entry panel: an entered mouse (to take out) or one that may enter.
    struct EntryLine {
        MouseRosterModel::MouseRow mouse;
        bool entered = false;
        int32_t addsRate = 0;
    };
    void BindMatch(host::Node& row, int index);
    void BindEntry(host::Node& row, int index);
    void ShowEntry();

    const ScreenContext& context_;
    host::Node& root_;
    const MouseRowView& view_;
    std::unique_ptr<MouseMatchModel> model_;
    std::vector<MouseMatchModel::Match> matches_;
    std::vector<EntryLine> lines_;
    int entry_ = -1;
    RecycleList* list_ = nullptr;
    RecycleList* entryList_ = nullptr;
    host::Node* entryPanel_ = nullptr;
    host::Text* allowance_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
    std::unordered_map<host::Node*, std::vector<host::Subscription>> rowTaps_;
};

}  // namespace mg
