/*
 * Shows the soldier kinds, the trainings and the recruitment queue from rows that the model
 * computes. Refresh copies the model's rows into soldiers_ and trainings_ and sets the list
 * counts; the lists' binders then fill row nodes from those copies by index. Taps go to the model,
 * directly or through the amount chooser, and the game's events lead back to Refresh, so the
 * handlers here do not change the shown rows themselves. Between events, Update redraws just the
 * queue while something is being recruited.
 */
#include "screens/headquarters/HeadQuartersPanel.h"

#include "config/GameIds.h"
#include "framework/AddressManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/SliderPopCpt.h"
#include "framework/kit/TabStrip.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace mg {

namespace {

// 1.5 → "1.5", 2 → "2": effects and seconds as a player reads them.
std::string Short(double v) {
    // Rounds to one decimal before dropping a trailing ".0", so 2.04 also reads "2".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
    return s;
}

std::string Clock(float seconds) {
    // Rounded up, so the clock does not read zero while a fraction of a second is left: 0.2 gives
    // 00:00:01 and 3661.5 gives 01:01:02. Negative time counts as zero, and hours are not wrapped
    // into days.
    const auto total = static_cast<long>(std::ceil(std::max(0.0f, seconds)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return buf;
}

template <class T>
T& RowPart(host::Node& row, const char* path, const char* kind) {
    return PartAt<T>(row, path, kind);
}

}  // namespace

void HeadQuartersPanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    // Created before anything below can call Refresh, which reads it.
    model_ = std::make_unique<HeadQuartersModel>(Context().main);
    soldierTab_ = root.Find("Soldiers");
    trainTab_ = root.Find("Trainings");
    if (!soldierTab_ || !trainTab_) throw std::runtime_error("screen " + root.Path() + ": no \"Soldiers\" and \"Trainings\"");
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("总部");
    teamText_ = &PartAt<host::Text>(root, "Team/Text", "text");
    queueTitle_ = &PartAt<host::Text>(root, "Soldiers/Queue/Title", "text");
    queueLeft_ = &PartAt<host::Text>(root, "Soldiers/Queue/Left", "text");
    queueBar_ = &PartAt<ProgressBar>(root, "Soldiers/Queue/Bar", "progress bar");
    queueBarText_ = &PartAt<host::Text>(root, "Soldiers/Queue/Bar/Text", "text");
    soldierList_ = &PartAt<RecycleList>(root, "Soldiers/List", "recycle list");
    trainList_ = &PartAt<RecycleList>(root, "Trainings/List", "recycle list");

    // A row is identified by the id of its entry, not by its position. An index beyond the current
    // rows gives an empty identity instead of reading past the vector.
    soldierList_->SetRowIdentity([this](int i) { return i < int(soldiers_.size()) ? std::to_string(soldiers_[size_t(i)].id) : ""; });
    soldierList_->SetBinder([this](host::Node& row, int i) { BindSoldier(row, i); });
    trainList_->SetRowIdentity([this](int i) { return i < int(trainings_.size()) ? std::to_string(trainings_[size_t(i)].id) : ""; });
    trainList_->SetBinder([this](host::Node& row, int i) { BindTraining(row, i); });

    // The line-up of every kind at once, beside the team's totals.
    subscriptions_.push_back(PartAt<host::Button>(root, "Team/manageBtn", "button").onClick.Subscribe([this] {
        Context().OpenIfBuilt(PageName::TeamManagePop);
    }));
    TabStrip& tabs = PartAt<TabStrip>(root, "tabs", "tab strip");
    tabs.SetTabs({"兵种", "训练"});
    subscriptions_.push_back(tabs.onChanged.Subscribe([this](int index) { ShowTab(index); }));

    // The souvenirs raise the same attributes the soldiers fight with.
    subscriptions_.push_back(PartAt<host::Button>(root, "Soldiers/collectionBtn", "button").onClick.Subscribe([this] {
        Context().OpenIfBuilt(PageName::CollectionPanel);
    }));

    MainManager& main = Context().main;
    subscriptions_.push_back(main.SoldierRecruitEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.SoldierTrainEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.TeamPropertyEvent.Subscribe([this] { Refresh(); }));
    // Money decides which costs show red and which kinds are unlocked.
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Refresh(); }));
    // Comes after the binders are set, as this first fill already gives the lists their counts.
    Refresh();
    ShowTab(tabs.Current());
}

void HeadQuartersPanel::ShowTab(int index) {
    // Index 1 is the trainings; any other index falls back to the soldiers, so one of the two tabs
    // is always showing.
    soldierTab_->SetActive(index != 1);
    trainTab_->SetActive(index == 1);
}

void HeadQuartersPanel::Refresh() {
    // Both row vectors are replaced before the counts are set, because the binders and identities
    // index into them.
    soldiers_ = model_->Soldiers();
    trainings_ = model_->Trainings();
    teamText_->text = model_->TeamLine();
    soldierList_->SetCount(int(soldiers_.size()));
    trainList_->SetCount(int(trainings_.size()));
    ShowQueue();
}

void HeadQuartersPanel::ShowQueue() {
    const auto queue = model_->Queue();
    if (queue.empty()) {
        queueTitle_->text = "招募队列：空闲";
        // Zero out of one: an empty bar with a maximum that is not zero.
        queueBar_->SetValue(0, 1);
        queueBarText_->text.clear();
        queueLeft_->text = "点击兵种的招募按钮开始招募";
        return;
    }
    std::string title = "招募中：" + queue.front().name + " ×" + std::to_string(queue.front().num);
    // The head batch is named in the title already, so it is left out of this number: three
    // batches in the queue read 另有2批排队.
    if (queue.size() > 1) title += "（另有" + std::to_string(queue.size() - 1) + "批排队）";
    queueTitle_->text = title;
    // The recruitment clock itself, so the bar tells the truth after a catch-up or a soldier
    // that came with seconds to spare.
    const float elapsed = Context().main.RecruitElapsed();
    const float progress = model_->HeadProgress(elapsed);
    queueBar_->SetValue(progress, 1.0);
    // The progress is a fraction and the percentage is cut, not rounded: 0.456 shows 45%, and 100%
    // appears only at a full 1.0.
    queueBarText_->text = "下一个 " + std::to_string(int(progress * 100.0f)) + "%";
    queueLeft_->text = "全部完成还需 " + Clock(model_->SecondsLeft(elapsed));
}

void HeadQuartersPanel::Update(const host::FrameTime&) {
    // Looks at the player's queue directly, which spares building the model's queue in frames with
    // nothing to recruit. The idle text is therefore left to Refresh.
    if (Context().main.Player().SoldierRecruitQueue.empty()) return;
    // The bar follows the clock; which soldier is recruited comes from the events.
    ShowQueue();
}

void HeadQuartersPanel::BindSoldier(host::Node& row, int index) {
    // A stale index leaves the row as it was, with its earlier taps.
    if (index < 0 || index >= int(soldiers_.size())) return;
    const auto& s = soldiers_[size_t(index)];
    auto& icon = RowPart<host::Image>(row, "Icon", "image");
    if (auto sprite = Context().addresses.GetCatIcon(s.img)) icon.sprite = std::move(sprite);
    RowPart<host::Text>(row, "Name", "text").text = s.name;
    RowPart<host::Text>(row, "Detail", "text").text = "生命 " + NumberText(s.hp) + "  攻击 " + NumberText(s.atk) + "\n占位 " +
                                                     std::to_string(s.value) + "  招募 " + Short(s.recruitSeconds) + "秒/个";
    RowPart<host::Text>(row, "Count", "text").text = "储备 " + NumberText(s.reserve) + "   上阵 " + NumberText(s.team);
    MainManager& main = Context().main;
    auto& recruit = RowPart<CostButton>(row, "recruitBtn", "cost button");
    // The cost comes with a function that reads the money when called, not with the amount held at
    // binding time.
    recruit.SetCost("Money", s.cost, [&main] { return main.ItemNum(ids::kMoney); });
    // The taps outlive this call, while s points into a vector that the next Refresh replaces, so
    // they capture a copy of the id.
    const int32_t id = s.id;
    auto& lock = RowPart<PadlockOverlay>(row, "Lock", "padlock");
    // Both branches act on the padlock, since a reused row may still carry the state of another
    // kind.
    if (s.unlocked) {
        lock.Unlock();
    } else {
        lock.Lock(s.lockHint.empty() ? "尚未解锁" : s.lockHint);
    }
    // Rows are reused: each binding replaces the previous taps of this row.
    auto& taps = rowTaps_[&row];
    // Without this, a row filled first for one kind and later for another would act on both with
    // one tap.
    taps.clear();
    taps.push_back(recruit.GetButton().onClick.Subscribe([this, id] { AskRecruit(id); }));
    taps.push_back(RowPart<host::Button>(row, "inBtn", "button").onClick.Subscribe([this, id] { AskMove(id, true); }));
    taps.push_back(RowPart<host::Button>(row, "outBtn", "button").onClick.Subscribe([this, id] { AskMove(id, false); }));
}

void HeadQuartersPanel::BindTraining(host::Node& row, int index) {
    if (index < 0 || index >= int(trainings_.size())) return;
    const auto& t = trainings_[size_t(index)];
    RowPart<host::Text>(row, "Name", "text").text = t.name + "  Lv." + std::to_string(t.level) + "/" + std::to_string(t.maxLevel);
    std::string detail = t.desc + "\n当前 +" + Short(t.effect);
    // A training with 1.5 now and 2 next reads "当前 +1.5  →  下一级 +2"; at the top level the next
    // effect gives way to 已满级.
    detail += t.level < t.maxLevel ? "  →  下一级 +" + Short(t.nextEffect) : "  已满级";
    RowPart<host::Text>(row, "Detail", "text").text = detail;
    auto& button = RowPart<CostButton>(row, "levelBtn", "cost button");
    MainManager& main = Context().main;
    const bool top = t.level >= t.maxLevel;
    // Set in both directions, because a reused row may have had its button hidden for a training
    // at its top level. There the cost is not set either, as no next level is left to pay for.
    button.GetNode().SetActive(!top);
    if (!top) button.SetCost("Money", t.nextCost, [&main] { return main.ItemNum(ids::kMoney); });
    auto& lock = RowPart<PadlockOverlay>(row, "Lock", "padlock");
    if (t.unlocked) {
        lock.Unlock();
    } else {
        lock.Lock(t.lockHint.empty() ? "尚未解锁" : t.lockHint);
    }
    const int32_t id = t.id;
    // Both lists keep their taps in this one map; the key is the row node itself, so soldier rows
    // and training rows do not collide.
    auto& taps = rowTaps_[&row];
    taps.clear();
    taps.push_back(button.GetButton().onClick.Subscribe([this, id] { model_->LevelTraining(id); }));
}

void HeadQuartersPanel::AskRecruit(int32_t id) {
    // The chooser needs a range of at least 1 to 1. With nothing affordable, the smallest request
    // goes to the model instead, so that the player learns the reason.
    const int32_t most = model_->MostAffordable(id);
    if (most <= 0) {
        model_->Recruit(id, 1);  // refused: the model tips why
        return;
    }
    auto* pop = Context().pages.OpenPage<SliderPopCpt>(PageName::SliderPop);
    if (!pop) return;
    // Offers 1 up to what is affordable, with the model's suggestion as the preset. The upper end
    // is an int32_t, so an amount within the range survives the narrowing.
    pop->ApplyInfo({1, most, 1, model_->SuggestedRecruits(id), [this, id](int64_t n) { model_->Recruit(id, int32_t(n)); }, "招募数量"});
}

void HeadQuartersPanel::AskMove(int32_t id, bool into) {
    // One path serves both directions, and the sign carries the direction to the model: choosing 3
    // moves in +3 or out -3.
    const int32_t most = into ? model_->MostIntoTeam(id) : model_->MostOutOfTeam(id);
    if (most <= 0) {
        model_->MoveToTeam(id, into ? 1 : -1);  // refused: the model tips why
        return;
    }
    auto* pop = Context().pages.OpenPage<SliderPopCpt>(PageName::SliderPop);
    if (!pop) return;
    // The preset is the whole possible amount, unlike recruiting, which starts from a suggestion.
    pop->ApplyInfo({1, most, 1, most, [this, id, into](int64_t n) { model_->MoveToTeam(id, into ? int32_t(n) : -int32_t(n)); },
                    into ? "上阵数量" : "下阵数量"});
}

}  // namespace mg
