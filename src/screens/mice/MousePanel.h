// The mice screen (鼠鼠): four tabs, the roster (every mouse; a row opens its detail pop-up),
// the display slots with the team bonus they give, the two training slots and the
// competitions. The tab pages are templates of their own (UI/MouseRosterRoot …).
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/MouseRosterModel.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class Badge;
class MouseMatchTab;
class MouseRowView;
class MouseTrainTab;
class RecycleList;
class TabStrip;

class MousePanel final : public PageClass<MousePanel> {
public:
    static constexpr std::string_view kTypeName = "MousePanel";
    static constexpr int kTabs = 4;  // 鼠群, 展示, 训练, 赛事

    MousePanel();
    ~MousePanel() override;

    void Init() override;
    // Shows tab `index` (0 roster, 1 display, 2 training, 3 competitions).
    void ShowTab(int index);
    int CurrentTab() const { return current_; }
    // The roster as shown, in list order.
    const std::vector<MouseRosterModel::MouseRow>& Roster() const { return roster_; }
    // The mice not on display, in the display tab's list order.
    const std::vector<MouseRosterModel::MouseRow>& DisplayCandidates() const { return candidates_; }
    // The display slot chosen for a swap, -1 for none.
    int ChosenSlot() const { return chosenSlot_; }

private:
    void RefreshRoster();
    void RefreshDisplay();
    void RefreshBadges();
    void BindRoster(host::Node& row, int index);
    void BindSlot(host::Node& row, int index);
    void BindCandidate(host::Node& row, int index);
    void OpenDetail(int32_t id);

    std::unique_ptr<MouseRosterModel> model_;
    std::unique_ptr<MouseRowView> view_;
    std::unique_ptr<MouseTrainTab> trainTab_;
    std::unique_ptr<MouseMatchTab> matchTab_;
    std::vector<host::Node*> tabRoots_;
    std::vector<Badge*> tabBadges_;
    TabStrip* tabs_ = nullptr;
    int current_ = 0;
    std::vector<MouseRosterModel::MouseRow> roster_;
    std::vector<MouseRosterModel::DisplaySlot> slots_;
    std::vector<MouseRosterModel::MouseRow> candidates_;  // mice not on display
    int chosenSlot_ = -1;
    RecycleList* rosterList_ = nullptr;
    RecycleList* slotList_ = nullptr;
    RecycleList* candidateList_ = nullptr;
    host::Text* rosterCount_ = nullptr;
    host::Text* bonusText_ = nullptr;
    host::Text* displayHint_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
    std::unordered_map<host::Node*, std::vector<host::Subscription>> rowTaps_;
};

}  // namespace mg
