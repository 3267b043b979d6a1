/*
 * Wires the main screen's buttons to their pages and keeps locks and badges in step with the
 * player's progress. Init finds the parts and subscribes once; ApplyInfo starts the music and
 * brings the view up to date. Level events refresh the locks through UpdateView, while the badges
 * are checked when the panel is applied or returned to. The locks are for show: the tap handler
 * compares the level itself.
 */
#include "screens/main/MainPanel.h"
#include "config/GameIds.h"

#include "framework/AudioManager.h"
#include "framework/PageManager.h"
#include "framework/RedDotHelper.h"
#include "framework/RedDotInfo.h"
#include "framework/ScreenContext.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/guide/GuideManager.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace mg {

namespace {

// "通关1-5解锁" for level 1005.
std::string UnlockHint(int32_t level) {
    return "通关" + std::to_string(level / 1000) + "-" + std::to_string(level % 1000) + "解锁";
}

// Walks the tree depth first, starting with the node itself, so badges are found at any depth
// below it.
void CollectBadges(host::Node& node, std::vector<RedDotInfo*>& out) {
    if (auto* info = node.GetComponent<RedDotInfo>()) out.push_back(info);
    for (size_t i = 0; i < node.ChildCount(); ++i) CollectBadges(*node.Child(i), out);
}

}  // namespace

void MainPanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    // The first entry of each line is a reference to the member pointer, so the loop below fills
    // the class's own button fields through this table.
    const struct {
        host::Button*& field;
        const char* path;
        PageName page;
    } buttons[] = {
        {HeadQuartersbtn, "Buttons/HeadQuartersbtn", PageName::HeadQuartersPanel},
        {Businessbtn, "Buttons/Businessbtn", PageName::BusinessPanel},
        {WareHousebtn, "Buttons/WareHousebtn", PageName::WarehousePanel},
        {Treasurebtn, "Buttons/Treasurebtn", PageName::DrawPanel},
        {Mousebtn, "Buttons/Mousebtn", PageName::MousePanel},
        {Shopbtn, "Buttons/Shopbtn", PageName::ShopPop},
        {Taskbtn, "Buttons/Taskbtn", PageName::TaskPop},
        {Campaignbtn, "Buttons/Campaignbtn", PageName::CampaignPanel},
        {Settingbtn, "Buttons/Settingbtn", PageName::SettingPop},
        {FreeGiftbtn, "Buttons/FreeGiftbtn", PageName::FreeGiftPop},
    };
    for (const auto& b : buttons) {
        b.field = &PartAt<host::Button>(root, b.path, "button");
        // Copied out because the table is local to Init, while the handler runs long after it.
        const PageName page = b.page;
        // The level is read at the moment of the tap, so a button opens its page as soon as the
        // level is reached, without subscribing again.
        taps_.push_back(b.field->onClick.Subscribe([this, page] {
            // The treasure and the mice open with the campaign; a locked button does nothing.
            const int32_t level = Context().main.Player().CurrentLevelID;
            if (page == PageName::DrawPanel && level < ids::kDrawUnlockLevel) return;
            if (page == PageName::MousePanel && level < ids::kMouseUnlockLevel) return;
            Open(page);
        }));
    }
    treasureLock_ = root.Find("Buttons/Treasurebtn/Lock");
    mouseLock_ = root.Find("Buttons/Mousebtn/Lock");
    // Both are required because UpdateView uses them without a check.
    if (!treasureLock_ || !mouseLock_) throw std::runtime_error("screen " + root.Path() + ": the treasure and mouse buttons need their \"Lock\"");
    for (auto [lock, level] : {std::pair{treasureLock_, ids::kDrawUnlockLevel}, std::pair{mouseLock_, ids::kMouseUnlockLevel}}) {
        // The hint is written once, as the unlock levels are constants; afterwards UpdateView just
        // shows or hides the lock. A lock without a padlock component still works, but gets no
        // hint.
        if (auto* padlock = lock->GetComponent<PadlockOverlay>()) padlock->Lock(UnlockHint(level));
    }
    // Collected this one time, so a badge added to the tree later is not checked.
    CollectBadges(root, redDotInfos);
    level_ = Context().main.LevelEvent.Subscribe([this] { UpdateView(); });
    UpdateView();
}

void MainPanel::ApplyInfo() {
    Context().audio.PlayBgm(BgmType::Main, 1.0f);
    CheckRedDot();
    UpdateView();
    // The guide may be absent, here and in PanelBacked.
    if (Context().guide) Context().guide->Trigger(ids::kMainPanelGuide);
}

void MainPanel::UpdateView() {
    const int32_t level = Context().main.Player().CurrentLevelID;
    // A lock disappears on reaching the level itself, by the same comparison as in the tap
    // handler. The free gift button has no lock: it stays hidden until the level that opens the
    // mice.
    treasureLock_->SetActive(level < ids::kDrawUnlockLevel);
    mouseLock_->SetActive(level < ids::kMouseUnlockLevel);
    FreeGiftbtn->GetNode().SetActive(level >= ids::kMouseUnlockLevel);
}

void MainPanel::CheckRedDot() { RedDotHelper::CheckAll(Context().main, redDotInfos); }

void MainPanel::PanelBacked() {
    CheckRedDot();
    Page::PanelBacked();
    // Back on the main panel: the guide of a level just won points at its buttons.
    if (Context().guide) Context().guide->MainShown();
}

void MainPanel::Open(PageName page) { Context().OpenIfBuilt(page); }

}  // namespace mg
