/*
 * Runs the four tabs of the mice screen, drawing the roster and display tabs itself and leaving
 * training and competitions to their own tab objects. Model events lead to the Refresh methods,
 * which copy rows into roster_, slots_ and candidates_ and then set the list counts; the Bind
 * methods fill rows from those copies. A swap takes two taps: the first stores a filled slot in
 * chosenSlot_, the second picks the candidate that replaces its mouse. RefreshRoster has to run
 * before RefreshDisplay, which filters roster_.
 */
#include "screens/mice/MousePanel.h"

#include "framework/PageManager.h"
#include "framework/RedDotHelper.h"
#include "framework/ScreenContext.h"
#include "framework/kit/Badge.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TabStrip.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"
#include "screens/mice/MouseDetailPop.h"
#include "screens/mice/MouseMatchTab.h"
#include "screens/mice/MouseRowView.h"
#include "screens/mice/MouseTrainTab.h"

#include <stdexcept>
#include <string>

namespace mg {

namespace {
// The order is the tab index used throughout: ShowTab activates by position, and Init hands
// entries 2 and 3 to the training and competition tabs.
constexpr const char* kTabRoots[MousePanel::kTabs] = {"MouseRosterRoot", "MouseDisplayRoot", "MouseTrainRoot", "MouseMatchRoot"};

void SetText(host::Node& row, const char* path, const std::string& text) {
    PartAt<host::Text>(row, path, "text").text = text;
}
}  // namespace

// Defined here and not in the header because the unique_ptr members point to types the header only
// forward-declares; destroying them needs the full definitions included above.
MousePanel::MousePanel() = default;
MousePanel::~MousePanel() = default;

void MousePanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    MainManager& main = Context().main;
    model_ = std::make_unique<MouseRosterModel>(main);
    view_ = std::make_unique<MouseRowView>(Context().addresses);
    // The names go in before any row is drawn, since the view's attribute text reads them by
    // index.
    view_->SetNames(model_->AttributeNames());
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("鼠鼠");
    for (const char* name : kTabRoots) {
        host::Node* tab = root.Find(name);
        if (!tab) throw std::runtime_error("screen " + root.Path() + ": no tab page \"" + name + "\"");
        tabRoots_.push_back(tab);
    }
    for (int i = 1; i <= kTabs; ++i) {
        // Node names count from 1 and the vector from 0, so Badge1 becomes tabBadges_[0].
        tabBadges_.push_back(&PartAt<Badge>(root, ("TabBadges/Badge" + std::to_string(i)).c_str(), "badge"));
    }

    rosterCount_ = &PartAt<host::Text>(root, "MouseRosterRoot/Count", "text");
    rosterList_ = &PartAt<RecycleList>(root, "MouseRosterRoot/List", "recycle list");
    rosterList_->SetRowIdentity([this](int i) { return i < int(roster_.size()) ? std::to_string(roster_[size_t(i)].id) : ""; });
    rosterList_->SetBinder([this](host::Node& row, int i) { BindRoster(row, i); });

    bonusText_ = &PartAt<host::Text>(root, "MouseDisplayRoot/Bonus/Text", "text");
    displayHint_ = &PartAt<host::Text>(root, "MouseDisplayRoot/Hint", "text");
    slotList_ = &PartAt<RecycleList>(root, "MouseDisplayRoot/Slots", "recycle list");
    // A slot is identified by its position, because it may hold no mouse to take an id from.
    slotList_->SetRowIdentity([](int i) { return "slot" + std::to_string(i); });
    slotList_->SetBinder([this](host::Node& row, int i) { BindSlot(row, i); });
    candidateList_ = &PartAt<RecycleList>(root, "MouseDisplayRoot/List", "recycle list");
    candidateList_->SetRowIdentity(
        [this](int i) { return i < int(candidates_.size()) ? std::to_string(candidates_[size_t(i)].id) : ""; });
    candidateList_->SetBinder([this](host::Node& row, int i) { BindCandidate(row, i); });

    // Both tabs keep references to the root and the row view, so tabRoots_ must be filled and
    // view_ created by now.
    trainTab_ = std::make_unique<MouseTrainTab>(Context(), *tabRoots_[2], *view_);
    matchTab_ = std::make_unique<MouseMatchTab>(Context(), *tabRoots_[3], *view_);

    tabs_ = &PartAt<TabStrip>(root, "tabs", "tab strip");
    tabs_->SetTabs({"鼠群", "展示", "训练", "赛事"});
    for (int i = 0; i < kTabs; ++i) {
        if (host::Node* tab = tabs_->TabAt(i)) {
            tab->AddComponent<GuideNodeInfo>().Name = std::string("MouseTab") + std::to_string(i + 1);
        }
    }
    subscriptions_.push_back(tabs_->onChanged.Subscribe([this](int index) { ShowTab(index); }));

    // Shared by four events and the first draw. The roster comes first because the candidates are
    // picked from it.
    const auto roster = [this] {
        RefreshRoster();
        RefreshDisplay();
        RefreshBadges();
    };
    subscriptions_.push_back(main.MouseEvent.Subscribe(roster));
    subscriptions_.push_back(main.MouseTrainEvent.Subscribe(roster));  // an adopted mouse joins
    subscriptions_.push_back(main.MouseDisplayEvent.Subscribe(roster));
    subscriptions_.push_back(main.MouseMatchEvent.Subscribe(roster));  // rows say which mice compete
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] {
        // Display slots are an item; the food held decides nothing shown on the rows.
        RefreshDisplay();
        RefreshBadges();
    }));
    roster();
    ShowTab(0);
}

// An index outside the tabs falls back to the roster, so -1 and 4 both show tab 0. Going to any
// tab but display (1) gives up a half-made swap.
void MousePanel::ShowTab(int index) {
    current_ = index < 0 || index >= kTabs ? 0 : index;
    for (int i = 0; i < kTabs; ++i) tabRoots_[size_t(i)]->SetActive(i == current_);
    if (current_ != 1) chosenSlot_ = -1;
}

// The training badge lights when either of its two counts is above zero, the competition badge
// also passes its number on, and the roster badge is always off.
void MousePanel::RefreshBadges() {
    const RedDotHelper dots(Context().main);
    tabBadges_[0]->Set(false);
    tabBadges_[1]->Set(dots.IdleDisplaySlots() > 0);
    tabBadges_[2]->Set(dots.Count(61) + dots.Count(63) > 0);
    tabBadges_[3]->Set(dots.Count(62) > 0, dots.Count(62));
}

void MousePanel::RefreshRoster() {
    roster_ = model_->Rows();
    rosterCount_->text = "斗鼠 " + std::to_string(roster_.size()) + " 只";
    rosterList_->SetCount(int(roster_.size()));
}

void MousePanel::BindRoster(host::Node& row, int index) {
    if (index < 0 || index >= int(roster_.size())) return;
    const auto& mouse = roster_[size_t(index)];
    view_->Show(row, mouse);
    std::string status;
    if (mouse.displayed) status = "展示中";
    // The leading space is added only after another status, so a mouse that competes but is not
    // displayed gets no stray gap.
    if (mouse.matchIndex >= 0) status += status.empty() ? "参赛中" : " 参赛中";
    SetText(row, "Status", status);
    SetText(row, "Show", "展示 " + mouse.showText);
    auto& taps = rowTaps_[&row];
    taps.clear();
    // The id is copied for the tap, as roster_ and the reference into it are replaced on the next
    // refresh.
    const int32_t id = mouse.id;
    taps.push_back(PartAt<host::Button>(row, "detailBtn", "button").onClick.Subscribe([this, id] { OpenDetail(id); }));
}

void MousePanel::OpenDetail(int32_t id) {
    if (auto* pop = Context().pages.OpenPage<MouseDetailPop>(PageName::MouseDetailPop)) pop->ApplyInfo(id);
}

void MousePanel::RefreshDisplay() {
    slots_ = model_->DisplaySlots();
    // A chosen slot must exist and hold a mouse. If slot 2 was chosen and its mouse has since been
    // taken off, the swap is dropped here before the hint and the rows are drawn from it.
    if (chosenSlot_ >= int(slots_.size()) || (chosenSlot_ >= 0 && !slots_[size_t(chosenSlot_)].mouse)) chosenSlot_ = -1;
    candidates_.clear();
    for (const auto& row : roster_) {
        if (!row.displayed) candidates_.push_back(row);
    }
    const auto bonus = model_->BonusTexts();
    std::string text = "展示加成：";
    if (bonus.empty()) text += "无（展示斗鼠可为队伍加属性）";
    for (size_t i = 0; i < bonus.size(); ++i) text += (i ? "  " : "") + bonus[i];
    bonusText_->text = text;
    const int shown = int(Context().main.Player().MouseDisplayList.size());
    // Slots are numbered from 1 for the player: chosenSlot_ 0 reads as 展示位1.
    if (chosenSlot_ >= 0) {
        displayHint_->text = "选一只斗鼠替换展示位" + std::to_string(chosenSlot_ + 1);
    } else {
        displayHint_->text = "展示位 " + std::to_string(shown) + "/" + std::to_string(slots_.size()) +
                             (model_->FreeDisplaySlots() > 0 ? "  点击斗鼠的展示按钮放上展示位" : "  已满：先点展示位的替换");
    }
    // The counts are set last, because the binders read slots_, candidates_ and chosenSlot_.
    slotList_->SetCount(int(slots_.size()));
    candidateList_->SetCount(int(candidates_.size()));
}

void MousePanel::BindSlot(host::Node& row, int index) {
    if (index < 0 || index >= int(slots_.size())) return;
    const auto& slot = slots_[size_t(index)];
    const bool filled = slot.mouse.has_value();
    row.Find("Icon")->SetActive(filled);
    row.Find("takeOffBtn")->SetActive(filled);
    row.Find("swapBtn")->SetActive(filled);
    row.Find("Chosen")->SetActive(filled && index == chosenSlot_);
    if (filled) {
        SetText(row, "swapBtn/Label", index == chosenSlot_ ? "取消" : "替换");
        view_->Show(row, *slot.mouse);
        SetText(row, "Show", "加成 " + slot.mouse->showText);
    } else {
        SetText(row, "Name", "展示位" + std::to_string(index + 1) + "：空");
        SetText(row, "Level", "");
        SetText(row, "Show", "");
    }
    auto& taps = rowTaps_[&row];
    taps.clear();
    // An empty slot leaves after the clear, so a reused row keeps no taps from the mouse it showed
    // before.
    if (!filled) return;
    taps.push_back(PartAt<host::Button>(row, "takeOffBtn", "button").onClick.Subscribe([this, index] {
        // The choice is reset before the model changes, so a refresh set off by the change no
        // longer sees this slot as chosen.
        chosenSlot_ = -1;
        model_->TakeOff(index);
    }));
    taps.push_back(PartAt<host::Button>(row, "swapBtn", "button").onClick.Subscribe([this, index] {
        // Tapping the chosen slot again cancels the choice. Only panel state changes here, not the
        // model, so the redraw is asked for directly.
        chosenSlot_ = chosenSlot_ == index ? -1 : index;
        RefreshDisplay();
    }));
}

void MousePanel::BindCandidate(host::Node& row, int index) {
    if (index < 0 || index >= int(candidates_.size())) return;
    const auto& mouse = candidates_[size_t(index)];
    view_->Show(row, mouse);
    SetText(row, "Show", "加成 " + mouse.showText);
    SetText(row, "showBtn/Label", chosenSlot_ >= 0 ? "替换" : "展示");
    auto& taps = rowTaps_[&row];
    taps.clear();
    const int32_t id = mouse.id;
    taps.push_back(PartAt<host::Button>(row, "showBtn", "button").onClick.Subscribe([this, id] {
        // The slot is checked again at tap time, since the choice may have changed after the row
        // was bound. Without a valid choice the tap places the mouse instead of swapping.
        if (chosenSlot_ >= 0 && size_t(chosenSlot_) < slots_.size() && slots_[size_t(chosenSlot_)].mouse) {
            // Has to be read before chosenSlot_ is reset, as it is found through that index.
            const int32_t out = slots_[size_t(chosenSlot_)].mouse->id;
            chosenSlot_ = -1;
            model_->Swap(id, out);
            return;
        }
        model_->Place(id);
    }));
}

}  // namespace mg
