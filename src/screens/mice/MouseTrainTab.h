// The training tab of the mice screen: the free slot and the video slot, each idle (start
// button), running (its countdown) or offering three candidates to adopt for diamonds; the
// video slot shows its stored charges and the time to the next one.
#pragma once

#include "host/Event.h"
#include "rules/MouseTrainModel.h"

#include <memory>
#include <vector>

namespace host {
class Node;
}

namespace mg {

class MouseRowView;
struct ScreenContext;

class MouseTrainTab {
public:
    static constexpr int kSlots = 2;       // "Slot1", "Slot2"
    static constexpr int kCandidates = 3;  // "Slot<n>/Cand1" … "Cand3"

    MouseTrainTab(const ScreenContext& context, host::Node& root, const MouseRowView& view);
    void Refresh();
    MouseTrainModel& Model() { return *model_; }

    // Ends slot `id`'s offer, asking first while candidates are left.
    void AskClose(int32_t id);

private:
    void ShowSlot(host::Node& node, const MouseTrainModel::Slot& slot);

    const ScreenContext& context_;
    host::Node& root_;
    const MouseRowView& view_;
    std::unique_ptr<MouseTrainModel> model_;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
