/*
 * Fills the chapter list and hosts the bounty tab, and routes the taps of both tabs' strip and of
 * the chapter rows. Init sets up the model, the list, the events and the bounty root, then applies
 * the current tab. Row nodes are reused: WireRow subscribes a node's buttons once, BindChapter
 * notes in rowChapter_ which chapter index the node shows now, and the handlers look that index up
 * when tapped. Chapter data is not kept here; each bind and each tap asks the model again.
 */
#include "screens/campaign/CampaignPanel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TabStrip.h"
#include "framework/kit/TitleBar.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"
#include "screens/campaign/CampaignOfferRoot.h"
#include "screens/campaign/LevelPop.h"
#include "screens/campaign/MapPanel.h"
#include "screens/campaign/LevelStateLook.h"

#include <stdexcept>
#include <string>

namespace mg {

namespace {

// Slots count from 0 and node names from 1: slot 0 is "Levels/Level1", slot 9 is "Levels/Level10".
std::string SlotPath(int slot) { return "Levels/Level" + std::to_string(slot + 1); }
}  // namespace

void CampaignPanel::Init() {
    Page::Init();
    // Made before the list is set up, since both list callbacks read it.
    model_ = std::make_unique<CampaignPanelModel>(Context().main);
    PartAt<TitleBar>(GetNode(), "TitleBar", "title bar").SetTitle("出战");
    list_ = &PartAt<RecycleList>(GetNode(), "List", "chapter list");
    list_->SetRowIdentity([this](int index) { return std::to_string(model_->Chapter(index).id); });
    list_->SetBinder([this](host::Node& row, int index) { BindChapter(row, index); });
    // The callbacks are in place before the count, and the count before the scroll, so that there
    // are rows to scroll to.
    list_->SetCount(model_->ChapterCount());
    list_->ScrollTo(model_->CurrentChapterIndex());
    level_ = Context().main.LevelEvent.Subscribe([this] { list_->Refresh(); });
    items_ = Context().main.ItemEvent.Subscribe([this] { list_->Refresh(); });
    host::Node* offers = GetNode().Find("Offers");
    if (offers == nullptr) throw std::runtime_error("screen " + GetNode().Path() + ": no bounty tab \"Offers\"");
    offers_ = std::make_unique<CampaignOfferRoot>(Context(), *offers);
    TabStrip& tabs = PartAt<TabStrip>(GetNode(), "tabs", "tab strip");
    // The order must match kChapterTab (0) and kOfferTab (1), as ShowTab receives the position.
    tabs.SetTabs({"章节", "悬赏"});
    tab_ = tabs.onChanged.Subscribe([this](int index) { ShowTab(index); });
    // Brings both tabs in line with the strip at the start. offers_ must exist by now, because
    // ShowTab uses it unchecked.
    ShowTab(tabs.Current());
}

void CampaignPanel::ShowTab(int index) {
    GetNode().Find("List")->SetActive(index != kOfferTab);
    offers_->SetActive(index == kOfferTab);
}

void CampaignPanel::PanelBacked() {
    Page::PanelBacked();
    // Refills the rows without waiting for an event; the check covers a call before Init has set
    // list_.
    if (list_ != nullptr) list_->Refresh();
}

void CampaignPanel::WireRow(host::Node& row) {
    // An entry in rowChapter_ also marks the node as wired. Without this test every refill would
    // add another set of handlers, and one tap would act several times.
    if (rowChapter_.count(&row) != 0) return;
    for (int slot = 0; slot < kLevelSlots; ++slot) {
        auto& button = PartAt<host::Button>(row, SlotPath(slot).c_str(), "level button");
        // Captures the node and the slot but no chapter index, so the handler stays right when the
        // row is reused for another chapter.
        rowTaps_.push_back(button.onClick.Subscribe([this, &row, slot] { TapLevel(row, slot); }));
    }
    rowTaps_.push_back(PartAt<host::Button>(row, "mapBtn", "map button").onClick.Subscribe([this, &row] {
        const auto it = rowChapter_.find(&row);
        if (it == rowChapter_.end()) return;
        // The cast gives null both when no page comes back and when it is of another type; the tap
        // then does nothing more.
        if (auto* map = dynamic_cast<MapPanel*>(Context().OpenIfBuilt(PageName::MapPanel))) {
            map->ApplyInfo(model_->Chapter(it->second).id);
        }
    }));
    auto& unlock = PartAt<CostButton>(row, "Lock/unlockBtn", "unlock button");
    rowTaps_.push_back(unlock.GetButton().onClick.Subscribe([this, &row] {
        const auto it = rowChapter_.find(&row);
        if (it != rowChapter_.end()) model_->Unlock(model_->Chapter(it->second).id);
    }));
}

void CampaignPanel::BindChapter(host::Node& row, int index) {
    // Must come before the entry is written below, or WireRow would take a new node for a wired
    // one and leave its buttons dead.
    WireRow(row);
    rowChapter_[&row] = index;
    const CampaignChapterView chapter = model_->Chapter(index);
    PartAt<host::Text>(row, "Name", "text").text = chapter.name;
    PartAt<host::Text>(row, "State", "text").text =
        chapter.completed ? "已完成" : (chapter.unlocked ? "进行中" : "未解锁");
    for (int slot = 0; slot < kLevelSlots; ++slot) {
        host::Node& button = *row.Find(SlotPath(slot));
        // A chapter with four levels uses slots 0 to 3 and hides 4 to 9, which may still be
        // showing from the row's earlier chapter.
        const bool used = slot < static_cast<int>(chapter.levels.size());
        button.SetActive(used);
        if (!used) continue;
        const CampaignLevelView& level = chapter.levels[static_cast<size_t>(slot)];
        if (auto* image = button.GetComponent<host::Image>()) image->color = LevelStateColor(level.state);
        PartAt<host::Text>(button, "Title", "text").text = level.title;
        PartAt<host::Text>(button, "State", "text").text = LevelStateText(level.state);
    }
    host::Node& lock = *row.Find("Lock");
    auto& padlock = PartAt<PadlockOverlay>(row, "Lock", "padlock");
    // Both cases set the padlock explicitly, because a reused row may carry the opposite state.
    if (chapter.unlocked) {
        padlock.Unlock();
    } else {
        padlock.Lock(chapter.lockHint);
        host::Node& unlock = *lock.Find("unlockBtn");
        // Shown just for the chapter next in line once the one before it is done; other locked
        // chapters show the hint alone.
        unlock.SetActive(chapter.nextToUnlock && chapter.previousDone);
        MainManager& main = Context().main;
        PartAt<CostButton>(lock, "unlockBtn", "unlock button")
            .SetCost("Money", chapter.moneyCost, [&main] { return main.ItemNum(ids::kMoney); });
    }
}

void CampaignPanel::TapLevel(host::Node& row, int slot) {
    const auto it = rowChapter_.find(&row);
    if (it == rowChapter_.end()) return;
    const CampaignChapterView chapter = model_->Chapter(it->second);
    // Keeps a slot beyond the chapter's levels from indexing past the end.
    if (slot >= static_cast<int>(chapter.levels.size())) return;
    const CampaignLevelView& level = chapter.levels[static_cast<size_t>(slot)];
    if (level.state == CampaignLevelState::Locked) {
        Context().main.Presenter().ShowTip("请先通关上一关");
        return;
    }
    Context().log.Info("选择关卡" + std::to_string(level.id));
    if (auto* pop = dynamic_cast<LevelPop*>(Context().OpenIfBuilt(PageName::LevelPop))) pop->ApplyInfo(level.id);
}

}  // namespace mg
