#include "screens/campaign/CampaignOfferRoot.h"

#include "config/Tables.h"
#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/RecycleList.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"
#include "screens/battle/FightLaunch.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace mg {

namespace {
std::string Stars(int32_t stars) {
    std::string out;
    for (int32_t i = 0; i < std::clamp(stars, 0, 5); ++i) out += "★";
    return out;
}
}  // namespace

CampaignOfferRoot::CampaignOfferRoot(const ScreenContext& context, host::Node& root) : context_(context), root_(root) {
    model_ = std::make_unique<OfferPanelModel>(context_.main, context_.video, [this](int32_t index) {
        return OpenFight(context_, index, FightType::Offer);
    });
    try {
        catIcons_ = context_.addresses.GetSpriteAtlas("SpriteAtlas/CatIconAtlas.spriteatlas");
    } catch (const std::exception& e) {
        context_.log.Error(std::string("bounty list: ") + e.what());
    }
    list_ = &PartAt<RecycleList>(root_, "List", "bounty list");
    list_->SetBinder([this](host::Node& row, int index) { BindRow(row, index); });
    taps_.push_back(PartAt<host::Button>(root_, "Top/refreshBtn", "button").onClick.Subscribe([this] {
        model_->FreeRefresh();
    }));
    taps_.push_back(PartAt<host::Button>(root_, "Top/videoRefreshBtn", "button").onClick.Subscribe([this] {
        model_->VideoRefresh();
    }));
    PartAt<CountdownText>(root_, "Top/Countdown", "countdown").Start([this] { return model_->SecondsToRebuild(); });
    // Every change of the list (a rebuild, a refresh, a bounty won) comes with this event.
    offers_ = context_.main.OfferEvent.Subscribe([this] { ShowAll(); });
    ShowAll();
}

void CampaignOfferRoot::SetActive(bool shown) {
    root_.SetActive(shown);
    // The free counts change without an event of their own (a fight started elsewhere, the day's reset).
    if (shown) ShowAll();
}

void CampaignOfferRoot::ShowAll() {
    if (model_->Count() != shownCount_) {
        // The list may make and drop row objects now: every row is wired again as it is filled.
        rowTaps_.clear();
        rowOffer_.clear();
        shownCount_ = model_->Count();
    }
    list_->SetCount(model_->Count());
    root_.Find("Empty")->SetActive(model_->Count() == 0);
    ShowButtons();
}

void CampaignOfferRoot::ShowButtons() {
    PartAt<host::Text>(root_, "Top/refreshBtn/Label", "text").text = model_->RefreshText();
    // Once the free ones are used the button stays (a tap says so) but dims, and the video beside it takes over.
    if (auto* image = root_.Find("Top/refreshBtn")->GetComponent<host::Image>()) {
        image->color = model_->RefreshIsFree() ? host::Color{1.0f, 1.0f, 1.0f, 1.0f} : host::Color{0.6f, 0.6f, 0.6f, 1.0f};
    }
    root_.Find("Top/videoRefreshBtn")->SetActive(!model_->RefreshIsFree());
}

void CampaignOfferRoot::WireRow(host::Node& row) {
    if (rowOffer_.count(&row) != 0) return;
    rowTaps_.push_back(PartAt<host::Button>(row, "fightBtn", "fight button").onClick.Subscribe([this, &row] {
        const auto it = rowOffer_.find(&row);
        if (it == rowOffer_.end()) return;
        model_->Fight(it->second);
        // A free fight counted: every row's button shows the new count.
        list_->Refresh();
    }));
}

void CampaignOfferRoot::BindRow(host::Node& row, int index) {
    WireRow(row);
    rowOffer_[&row] = index;
    const OfferRowView offer = model_->Row(index);
    PartAt<host::Text>(row, "Name", "text").text = offer.name;
    PartAt<host::Text>(row, "Stars", "text").text = "难度" + Stars(offer.stars);
    for (int i = 0; i < kEnemySlots; ++i) {
        host::Node& slot = *row.Find("Enemy/Enemy" + std::to_string(i + 1));
        const bool used = i < static_cast<int>(offer.enemies.size());
        slot.SetActive(used);
        if (!used) continue;
        const OfferEnemyView& enemy = offer.enemies[static_cast<size_t>(i)];
        PartAt<host::Text>(slot, "Num", "text").text = "x" + MathTools::GetAbbrevateNum(enemy.num);
        auto& icon = PartAt<host::Image>(slot, "Icon", "image");
        // A kind without its picture keeps the template's plain disc.
        if (auto sprite = catIcons_ ? catIcons_->GetSprite("soldier_" + std::to_string(enemy.soldierId)) : std::nullopt) {
            icon.sprite = std::move(sprite);
            icon.color = {1.0f, 1.0f, 1.0f, 1.0f};
        }
    }
    for (int i = 0; i < kRewardSlots; ++i) {
        host::Node& slot = *row.Find("Enemy/Item" + std::to_string(i + 1));
        const bool used = i < static_cast<int>(offer.reward.size());
        slot.SetActive(used);
        if (!used) continue;
        const auto& [itemId, num] = offer.reward[static_cast<size_t>(i)];
        PartAt<ItemCell>(slot, "Cell", "item cell").SetItem(context_.main.Tables(), itemId, static_cast<double>(num));
    }
    row.Find("fightBtn")->SetActive(!offer.completed);
    row.Find("Done")->SetActive(offer.completed);
    PartAt<host::Text>(row, "fightBtn/Label", "text").text = model_->FightText();
    row.Find("fightBtn/Video")->SetActive(!model_->FightIsFree());
}

}  // namespace mg
