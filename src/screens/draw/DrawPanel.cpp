/*
 * Builds one tab per coin pool and shows the pool that the model points at in a single shared
 * card. Init makes the model first, since the button handlers use it without a test, then the
 * tabs, the wiring and the first Refresh. Draws go through the model and come back as draw and
 * item events, while a change of pool calls Refresh directly. Refresh rewrites the whole card and
 * the state of the tabs, so it can be called at any time after Init.
 */
#include "screens/draw/DrawPanel.h"

#include "config/Tables.h"
#include "features/DrawManager.h"
#include "features/FeatureServices.h"
#include "framework/AddressManager.h"
#include "framework/PageManager.h"
#include "framework/RedDotHelper.h"
#include "framework/RedDotInfo.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/GuideNodeInfo.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/ItemIcons.h"
#include "framework/kit/ProgressBar.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/SpriteSheet.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"
#include "screens/draw/DrawPoolContentPop.h"
#include "state/DrawPoolBase.h"

#include <string>

namespace mg {

namespace {
constexpr const char* kDrawAtlas = "SpriteAtlas/DrawAtlas.spriteatlas";
constexpr int kPoolBadges = 51;  // the badge tree's first pool leaf; one a pool in table order
constexpr double kTenDrawPrice = 9;  // ten draws for the price of nine
const host::Color kTabOn{1.0f, 1.0f, 1.0f, 1.0f};
const host::Color kTabOff{0.78f, 0.72f, 0.66f, 1.0f};
}  // namespace

void DrawPanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    ScreenContext& context = Context();
    DrawManager& draws = context.features.draws;
    model_ = std::make_unique<DrawPanelModel>(context.main, draws, context.video, context.features.drawPages);
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("宝库");

    host::Node* pools = root.Find("Pools");
    host::Node* sample = pools ? pools->FindChild("Pool") : nullptr;
    if (!sample) throw std::runtime_error("screen " + root.Path() + ": no \"Pools/Pool\"");
    // The sample is hidden and only cloned, so each copy has to be switched on again.
    sample->SetActive(false);
    const int count = draws.PoolCount();
    const float width = sample->rect.sizeDelta.x;
    for (int i = 0; i < count; ++i) {
        host::Node& tab = pools->AddChild(sample->Clone());
        tab.SetName("Pool" + std::to_string(i + 1));
        tab.SetActive(true);
        // Centres the row of tabs on the parent with 12 units between neighbours. Three tabs of
        // width 100 stand at -112, 0 and 112; two stand at -56 and 56.
        tab.rect.localPosition = {(float(i) - float(count - 1) / 2.0f) * (width + 12.0f), 0.0f};
        PartAt<host::Text>(tab, "Label", "text").text = draws.poolList[size_t(i)]->Name;
        GuideNodeInfo::SetGuideNodeInfo(tab, std::to_string(draws.poolList[size_t(i)]->Id), i);
        auto& badge = PartAt<RedDotInfo>(tab, "RedDot", "badge");
        // Follows the order of poolList: the first pool gets 51, the second 52. Reordering the
        // pools therefore moves their badges to other leaves.
        badge.Id = kPoolBadges + i;
        badges_.push_back(&badge);
        subscriptions_.push_back(PartAt<host::Button>(tab, "", "button").onClick.Subscribe([this, i] { TapPool(i); }));
        tabs_.push_back(&tab);
    }

    one_ = &PartAt<CostButton>(root, "Card/oneBtn", "cost button");
    ten_ = &PartAt<CostButton>(root, "Card/tenBtn", "cost button");
    // The draw handlers do not refresh; the subscription to DrawEvent below does that for them.
    subscriptions_.push_back(one_->GetButton().onClick.Subscribe([this] { model_->OneDrawClick(); }));
    subscriptions_.push_back(ten_->GetButton().onClick.Subscribe([this] { model_->TenDrawClick(); }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Card/videoBtn", "button").onClick.Subscribe([this] { model_->VideoDraw(); }));
    // Previous and next only move the model's choice of pool, so the card has to be redrawn here.
    subscriptions_.push_back(PartAt<host::Button>(root, "Card/prevBtn", "button").onClick.Subscribe([this] {
        model_->Previous();
        Refresh();
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Card/nextBtn", "button").onClick.Subscribe([this] {
        model_->Next();
        Refresh();
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Card/Coins/oddsBtn", "button").onClick.Subscribe([this] {
        // The pool index is read at the tap, so the pop-up lists the pool then on the card. The
        // pop-up has to be open before it can be given a pool.
        if (auto* pop = Context().pages.OpenPage<DrawPoolContentPop>(PageName::DrawPoolContentPop)) pop->ApplyInfo(model_->PoolIndex());
    }));
    // The counters and completions move with every draw, the prices' colours with the coins.
    subscriptions_.push_back(draws.DrawEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(context.main.ItemEvent.Subscribe([this] { Refresh(); }));
    Refresh();
}

// Brings the card up to date when the player returns to it; the test covers a call before Init has
// made the model.
void DrawPanel::PanelBacked() {
    Page::PanelBacked();
    if (model_) Refresh();
}

// The model decides whether a pool may be chosen. A refusal shows a tip, which says that the
// previous coin pool's souvenirs and industries must be completed first, and leaves the card as it
// is.
void DrawPanel::TapPool(int index) {
    if (!model_->Select(index)) {
        Context().main.Presenter().ShowTip("集齐上一个金币池的藏品与产业后解锁");
        return;
    }
    Refresh();
}

void DrawPanel::Text(const char* path, const std::string& text) { PartAt<host::Text>(GetNode(), path, "text").text = text; }

void DrawPanel::Refresh() {
    ScreenContext& context = Context();
    DrawManager& draws = context.features.draws;
    // Without pools there is no entry to index below, so the card keeps its template look.
    if (draws.PoolCount() == 0) return;
    MainManager& main = context.main;
    const int index = model_->PoolIndex();
    const auto& pool = *draws.poolList[size_t(index)];
    host::Node& root = GetNode();

    for (size_t i = 0; i < tabs_.size(); ++i) {
        const bool reachable = model_->IsReachable(int(i));
        // Colour and padlock are separate: the colour marks the pool on the card, the padlock a
        // pool that cannot be reached yet.
        PartAt<host::Image>(*tabs_[i], "", "image").color = int(i) == index ? kTabOn : kTabOff;
        if (host::Node* lock = tabs_[i]->Find("Lock")) lock->SetActive(!reachable);
    }
    // Checks the badges of all tabs together, not just that of the pool shown.
    RedDotHelper::CheckAll(main, badges_);

    auto& picture = PartAt<host::Image>(root, "Card/Image", "image");
    if (auto sheet = context.addresses.GetSpriteAtlas(kDrawAtlas)) {
        if (auto sprite = sheet->GetSprite(pool.Image)) picture.sprite = std::move(sprite);
    }
    Text("Card/Name", pool.Name);
    const DrawPoolBase& record = draws.PoolData(index);
    // One bar covers both kinds of prize. With 3 of 10 souvenirs and 2 of 5 industries it shows 5
    // of 15.
    PartAt<ProgressBar>(root, "Card/Progress", "progress bar")
        .SetValue(record.CollectionCompleteValue + record.IndustryCompleteValue, record.CollectionCompleteMax + record.IndustryCompleteMax);
    const std::string souvenir = model_->SouvenirGuaranteeText();
    const std::string industry = model_->IndustryGuaranteeText();
    // An empty guarantee text from the model is shown as that kind being fully collected in this
    // pool.
    Text("Card/Guarantee/Souvenir", souvenir.empty() ? "本池藏品已集齐" : souvenir);
    Text("Card/Guarantee/Industry", industry.empty() ? "本池产业已集齐" : industry);

    // A pool without a cost item is free: its coin row is hidden and both buttons get a price of
    // 0.
    const bool costs = pool.CostItem != nullptr;
    root.Find("Card/Coins")->SetActive(costs);
    if (costs) {
        const int32_t coin = pool.CostItem->Id;
        const double cost = pool.CostItem->Num;
        PartAt<ItemCell>(root, "Card/Coins/ItemCell", "item cell").SetItem(main.Tables(), coin, main.ItemNum(coin));
        Text("Card/Coins/Label", "持有" + main.Tables().TbItemConfig().Get(coin).Name);
        // The price shows the coin's own picture in the place of the money icon.
        const std::optional<host::Sprite> icon = ItemIcons(context.addresses, context.log).Icon(main.Tables().TbItemConfig().Get(coin).Icon);
        for (CostButton* button : {one_, ten_}) {
            // A coin price of 100 puts 100 on the single button and 900 on the ten-draw button.
            const double amount = button == one_ ? cost : cost * kTenDrawPrice;
            // "Money" names the button's icon slot, while the amount held is that of the pool's
            // coin. It is passed as a function, so the button can ask for the current number; coin
            // is copied because it is local to this call.
            button->SetCost("Money", amount, [&main, coin] { return main.ItemNum(coin); });
            // The coin's picture goes in after SetCost; without one the slot keeps its own.
            if (icon) PartAt<host::Image>(button->GetNode(), "Icons/Money", "image").sprite = icon;
        }
    } else {
        one_->SetCost("Money", 0, 0);
        ten_->SetCost("Money", 0, 0);
    }
    // The draw buttons' markers say which pool they draw from.
    const std::string id = std::to_string(pool.Id);
    for (const char* path : {"Card/oneBtn", "Card/tenBtn", "Card/videoBtn", "Card/Coins/oddsBtn"}) {
        // Set again at each refresh because these four buttons are shared by the pools, whereas
        // each tab keeps its marker from Init.
        GuideNodeInfo::SetGuideNodeInfo(*root.Find(path), id, -1);
    }
}

}  // namespace mg
