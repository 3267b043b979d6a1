/*
 * Shows the player's industries as a recycled list, with the goods market behind a second tab.
 * Refresh copies the model's industries into rows_ and sets the list's count, and the list fills
 * its rows through Bind. Industry and item events lead back to Refresh, while Update moves only
 * the progress bars between them. Taps either level an industry up through the model or open its
 * details pop-up. Init must create the model and set the binder before the first Refresh.
 */
#include "screens/business/BusinessPanel.h"

#include "config/GameIds.h"
#include "config/TextIds.h"
#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TabStrip.h"
#include "framework/PageManager.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"
#include "screens/GeneralRulePop.h"
#include "screens/business/GoodsMarketView.h"
#include "screens/business/IndustryPop.h"

#include <cmath>
#include <string>

namespace mg {

void BusinessPanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    model_ = std::make_unique<BusinessModel>(Context().main);
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("商业");
    list_ = &PartAt<RecycleList>(root, "List", "recycle list");
    // A row is identified by its industry's id, not its position. An index past the current rows
    // gives an empty identity instead of reading outside the vector.
    list_->SetRowIdentity([this](int i) { return i < int(rows_.size()) ? std::to_string(rows_[size_t(i)].id) : ""; });
    list_->SetBinder([this](host::Node& row, int i) { Bind(row, i); });
    MainManager& main = Context().main;
    subscriptions_.push_back(main.IndustryEvent.Subscribe([this] { Refresh(); }));
    // Money decides which costs show red; a deed received unlocks an industry.
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Refresh(); }));
    market_ = root.Find("Market");
    // ShowTab and the market view both use this node unchecked, so a layout without it stops here
    // with the screen's path in the message.
    if (!market_) throw std::runtime_error("screen " + root.Path() + ": no \"Market\"");
    marketView_ = std::make_unique<GoodsMarketView>(*market_, Context());
    subscriptions_.push_back(PartAt<host::Button>(root, "ruleBtn", "button").onClick.Subscribe([this] {
        GeneralRulePop::Show(Context(), "产业规则", cfg::TextId::BusinessRule);
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Market/Info/ruleBtn", "button").onClick.Subscribe([this] {
        GeneralRulePop::Show(Context(), "贸易规则", cfg::TextId::MarketRule);
    }));
    TabStrip& tabs = PartAt<TabStrip>(root, "tabs", "tab strip");
    tabs.SetTabs({"产业", "贸易"});
    subscriptions_.push_back(tabs.onChanged.Subscribe([this](int index) { ShowTab(index); }));
    Refresh();
    // The tab already selected is applied by hand, so the list and the market do not both show
    // before the first change of tab.
    ShowTab(tabs.Current());
}

// Only index 1 is the market; any other index shows the list.
void BusinessPanel::ShowTab(int index) {
    list_->GetNode().SetActive(index != 1);
    market_->SetActive(index == 1);
}

void BusinessPanel::OpenIndustry(int32_t id) {
    // The details are filled only if the page manager really gave a page.
    if (auto* pop = Context().pages.OpenPage<IndustryPop>(PageName::IndustryPop)) pop->ApplyInfo(id);
}

// The rows are replaced before the count is set, so that Bind reads the new data.
void BusinessPanel::Refresh() {
    rows_ = model_->Industries();
    list_->SetCount(int(rows_.size()));
}

void BusinessPanel::Update(const host::FrameTime&) {
    // The cycles run on the clock, with no event between payments: the bars follow each frame.
    for (int i = 0; i < int(rows_.size()); ++i) {
        // An industry may have no row node at the moment, and a locked one has no running cycle to
        // show; both are passed over.
        host::Node* row = list_->RowAt(i);
        if (!row || !rows_[size_t(i)].unlocked) continue;
        const float progress = model_->CycleProgress(rows_[size_t(i)].id);
        PartAt<ProgressBar>(*row, "Bar", "progress bar").SetValue(progress, 1.0);
        // The percentage is cut, not rounded: 0.996 shows as 99%, so 100% appears only for a full
        // cycle.
        PartAt<host::Text>(*row, "Bar/Text", "text").text = std::to_string(int(progress * 100.0f)) + "%";
    }
}

void BusinessPanel::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const auto& r = rows_[size_t(index)];
    auto& icon = PartAt<host::Image>(row, "Icon", "image");
    if (auto atlas = Context().addresses.GetSpriteAtlas("SpriteAtlas/BusinessAtlas.spriteatlas")) {
        // If the atlas or the sprite is missing, the icon keeps the picture it had.
        if (auto sprite = atlas->GetSprite("industry_" + std::to_string(r.id))) icon.sprite = std::move(sprite);
    }
    PartAt<host::Text>(row, "Name", "text").text = r.name + "  Lv." + std::to_string(r.level) + "/" + std::to_string(r.maxLevel);
    // The cycle is rounded to whole seconds, so 12.6 shows as 13.
    PartAt<host::Text>(row, "Detail", "text").text =
        "每轮收入 " + NumberText(r.income) + "  每轮 " + std::to_string(int(std::lround(r.cycle))) + "秒";
    const float progress = model_->CycleProgress(r.id);
    PartAt<ProgressBar>(row, "Bar", "progress bar").SetValue(progress, 1.0);
    PartAt<host::Text>(row, "Bar/Text", "text").text = r.unlocked ? std::to_string(int(progress * 100.0f)) + "%" : "";
    auto& button = PartAt<CostButton>(row, "levelBtn", "cost button");
    button.GetNode().SetActive(r.canLevel);
    MainManager& main = Context().main;
    // The button gets a function rather than a number, so it can ask for the money held at the
    // time it needs it.
    if (r.canLevel) button.SetCost("Money", r.nextCost, [&main] { return main.ItemNum(ids::kMoney); });
    // The id is copied because r points into rows_, which Refresh replaces, while the tap handlers
    // run later.
    const int32_t id = r.id;
    auto& lock = PartAt<PadlockOverlay>(row, "Lock", "padlock");
    if (r.unlocked) {
        // Both states are set explicitly, because a reused row may still carry the lock of the
        // industry it showed before.
        lock.Unlock();
    } else {
        lock.Lock(r.lockHint.empty() ? "尚未解锁" : r.lockHint);
    }
    // A locked row shows its deed in the details too.
    lock.SetOnLockedTap([this, id] { OpenIndustry(id); });
    auto& taps = rowTaps_[&row];
    // Binding runs again for the same node on refresh or reuse. The former subscriptions are
    // dropped first, or one tap would also act for the earlier industry.
    taps.clear();
    taps.push_back(button.GetButton().onClick.Subscribe([this, id] { model_->LevelUp(id); }));
    taps.push_back(PartAt<host::Button>(row, "", "button").onClick.Subscribe([this, id] { OpenIndustry(id); }));
}

}  // namespace mg
