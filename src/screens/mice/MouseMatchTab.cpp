/*
 * Draws the list of competition slots and the entry panel laid over it, and passes taps on to the
 * match model. Refresh copies the model's matches into matches_, from which the list rows are
 * bound; entry_ holds the slot whose panel is open, or -1, and ShowEntry rebuilds lines_ for it.
 * Taps change only the model, and the match, mouse and training events bring the result back
 * through Refresh. Both lists keep their button subscriptions in rowTaps_, keyed by row node.
 */
#include "screens/mice/MouseMatchTab.h"

#include "config/Tables.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/RecycleList.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"
#include "screens/mice/MouseRowView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
void SetText(host::Node& root, const char* path, const std::string& text) { PartAt<host::Text>(root, path, "text").text = text; }

std::string Stars(int n) { return std::to_string(n) + "星难度"; }
}  // namespace

MouseMatchTab::MouseMatchTab(const ScreenContext& context, host::Node& root, const MouseRowView& view)
    : context_(context), root_(root), view_(view), model_(std::make_unique<MouseMatchModel>(context.main, context.video)) {
    list_ = &PartAt<RecycleList>(root_, "List", "recycle list");
    // Rows are identified by match id rather than by position; an index past the end of matches_
    // yields an empty identity instead of reading out of bounds.
    list_->SetRowIdentity([this](int i) { return i < int(matches_.size()) ? std::to_string(matches_[size_t(i)].matchId) : ""; });
    list_->SetBinder([this](host::Node& row, int i) { BindMatch(row, i); });
    allowance_ = &PartAt<host::Text>(root_, "Allowance", "text");
    entryPanel_ = root_.Find("Entry");
    if (!entryPanel_) throw std::runtime_error("screen " + root_.Path() + ": no \"Entry\"");
    entryList_ = &PartAt<RecycleList>(*entryPanel_, "Window/List", "recycle list");
    entryList_->SetRowIdentity([this](int i) { return i < int(lines_.size()) ? std::to_string(lines_[size_t(i)].mouse.id) : ""; });
    entryList_->SetBinder([this](host::Node& row, int i) { BindEntry(row, i); });
    subscriptions_.push_back(PartAt<host::Button>(*entryPanel_, "Window/backBtn", "button").onClick.Subscribe([this] { OpenEntry(-1); }));
    subscriptions_.push_back(PartAt<host::Button>(*entryPanel_, "Window/startBtn", "button").onClick.Subscribe([this] {
        // The panel closes only when the model accepts the start; after a refusal it stays open
        // with the same mice entered.
        if (entry_ >= 0 && model_->Start(entry_)) OpenEntry(-1);
    }));
    MainManager& main = context.main;
    subscriptions_.push_back(main.MouseMatchEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.MouseEvent.Subscribe([this] { Refresh(); }));  // levels change who may enter
    subscriptions_.push_back(main.MouseTrainEvent.Subscribe([this] { Refresh(); }));
    Refresh();
    // Puts the panel into its closed state, whatever active state the node came with.
    OpenEntry(-1);
}

// Replaces matches_ before SetCount, because the identity and binder callbacks index into it. The
// entry panel is then checked against the new list: it closes if its slot is gone or no longer
// Open, otherwise its lines are rebuilt. With entry_ at 2, three slots keep it open while slot 2
// is Open; two slots close it.
void MouseMatchTab::Refresh() {
    matches_ = model_->Matches();
    allowance_->text = "今日比赛 " + std::to_string(model_->StartsUsed()) + "/" + std::to_string(model_->StartsAllowed()) +
                       "   双倍获胜可解锁新赛事";
    list_->SetCount(int(matches_.size()));
    if (entry_ >= int(matches_.size()) || (entry_ >= 0 && matches_[size_t(entry_)].state != MouseMatchModel::State::Open)) {
        OpenEntry(-1);
        return;
    }
    if (entry_ >= 0) ShowEntry();
}

// Rows are reused, so every part is set on each binding, including the hidden ones: a row that
// showed a finished match must lose its collect button when it is bound to an open one.
void MouseMatchTab::BindMatch(host::Node& row, int index) {
    if (index < 0 || index >= int(matches_.size())) return;
    const auto& m = matches_[size_t(index)];
    SetText(row, "Name", m.name + "  " + Stars(m.stars));
    std::string demands = "要求：";
    for (size_t i = 0; i < m.demands.size(); ++i) demands += (i ? "，" : "") + m.demands[i];
    if (m.demands.empty()) demands += "无";
    SetText(row, "Demand", demands + "   需" + std::to_string(m.mouseNum) + "只");
    SetText(row, "Entered", "参赛 " + std::to_string(m.entered.size()) + "/" + std::to_string(m.mouseNum) + "   翻倍概率 " +
                                std::to_string(m.doubleRate) + "%   用时 " + CountdownText::Format(m.length));
    SetText(row, "Unlock", m.unlockText);
    const cfg::Tables& tables = context_.main.Tables();
    // Walks the fixed cells of the row, not the rewards: two rewards fill Item1 and Item2 and hide
    // Item3, and rewards beyond kRewardCells are not drawn.
    for (int i = 0; i < kRewardCells; ++i) {
        host::Node& cell = *row.Find("Reward/Item" + std::to_string(i + 1));
        const bool used = i < int(m.rewards.size());
        cell.SetActive(used);
        if (used) cell.GetComponent<ItemCell>()->SetItem(tables, m.rewards[size_t(i)].itemId, m.rewards[size_t(i)].num);
    }
    const bool open = m.state == MouseMatchModel::State::Open;
    const bool running = m.state == MouseMatchModel::State::Running;
    const bool done = m.state == MouseMatchModel::State::Complete;
    row.Find("enterBtn")->SetActive(open);
    row.Find("refreshBtn")->SetActive(open);
    row.Find("collectBtn")->SetActive(done);
    row.Find("Timer")->SetActive(running);
    auto& timer = PartAt<CountdownText>(row, "Timer/Time", "countdown");
    if (running) {
        // The callback reads the player's live list by index instead of holding a reference into
        // matches_, which the next Refresh replaces. It gives 0 once the slot is gone or not
        // started. A Time of 600 with a totalTime of 450 leaves 150 seconds, and an overrun is
        // clamped to 0.
        timer.Start([this, index] {
            const auto& list = context_.main.Player().MouseMatchList;
            if (index >= int(list.size()) || !list[size_t(index)].isStart) return 0.0;
            return std::max(0.0, double(list[size_t(index)].Time) - double(list[size_t(index)].totalTime));
        });
    } else {
        // A reused row may still be counting for the match it showed before.
        timer.Stop();
    }
    // Dropping the row's earlier subscriptions first keeps a reused row from also acting on the
    // slot it was bound to before.
    auto& taps = rowTaps_[&row];
    taps.clear();
    taps.push_back(PartAt<host::Button>(row, "enterBtn", "button").onClick.Subscribe([this, index] { OpenEntry(index); }));
    taps.push_back(PartAt<host::Button>(row, "refreshBtn", "button").onClick.Subscribe([this, index] { model_->Refresh(index); }));
    taps.push_back(PartAt<host::Button>(row, "collectBtn", "button").onClick.Subscribe([this, index] { model_->Collect(index); }));
}

void MouseMatchTab::OpenEntry(int index) {
    entry_ = index;
    entryPanel_->SetActive(index >= 0);
    if (index >= 0) ShowEntry();
}

// Needs entry_ to be a valid slot; both callers check that it is not negative. Mice already
// entered come first, then those that may still enter with the rate each would add. lines_ has to
// be complete before SetCount, since the entry rows are bound from it.
void MouseMatchTab::ShowEntry() {
    const MouseMatchModel::Match m = model_->MatchAt(entry_);
    lines_.clear();
    for (int32_t id : m.entered) {
        // An entered id that the roster does not hold gets no line, though it still counts in the
        // selected total below.
        if (const MouseBase* mouse = context_.main.Player().MouseList.Find(id)) {
            MouseRosterModel roster(context_.main);
            lines_.push_back({roster.RowOf(*mouse), true, 0});
        }
    }
    for (auto& e : model_->Entrants(entry_)) lines_.push_back({std::move(e.mouse), false, e.addsRate});
    SetText(*entryPanel_, "Window/Title", m.name);
    SetText(*entryPanel_, "Window/Des", m.des);
    std::string info;
    for (size_t i = 0; i < m.demands.size(); ++i) info += (i ? "，" : "") + m.demands[i];
    info = (info.empty() ? "无属性要求" : "要求 " + info) + "   已选 " + std::to_string(m.entered.size()) + "/" +
           std::to_string(m.mouseNum) + "   翻倍概率 " + std::to_string(m.doubleRate) + "%";
    SetText(*entryPanel_, "Window/Info", info);
    const int shortOf = model_->ShortOfDemands(entry_);
    // An empty list takes precedence over the count of mice that fall short, so the player is sent
    // to level up first.
    SetText(*entryPanel_, "Window/Hint",
            lines_.empty() ? "没有达到要求的空闲斗鼠，先去升级吧"
                           : (shortOf > 0 ? "另有" + std::to_string(shortOf) + "只斗鼠属性不足；属性达要求两倍的斗鼠提高翻倍概率"
                                          : "属性达要求两倍的斗鼠提高翻倍概率"));
    entryList_->SetCount(int(lines_.size()));
}

void MouseMatchTab::BindEntry(host::Node& row, int index) {
    if (index < 0 || index >= int(lines_.size())) return;
    const auto& line = lines_[size_t(index)];
    view_.Show(row, line.mouse);
    SetText(row, "Rate", line.entered ? "已参赛" : "翻倍 +" + std::to_string(line.addsRate) + "%");
    SetText(row, "actBtn/Label", line.entered ? "退出" : "参赛");
    auto& taps = rowTaps_[&row];
    taps.clear();
    // Copies, because the tap comes after lines_ may have been rebuilt. entry_ is read at tap time
    // instead, and a closed panel (-1) makes the tap do nothing.
    const int32_t id = line.mouse.id;
    const bool entered = line.entered;
    taps.push_back(PartAt<host::Button>(row, "actBtn", "button").onClick.Subscribe([this, id, entered] {
        if (entry_ < 0) return;
        if (entered) {
            model_->TakeOut(entry_, id);
        } else {
            model_->Enter(entry_, id);
        }
    }));
}

}  // namespace mg
