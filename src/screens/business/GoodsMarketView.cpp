/*
 * Draws the goods market from a snapshot of rows taken from the model, and hands purchases and
 * sales back to that model. The constructor finds the nodes, gives the list its callbacks,
 * subscribes to three events and then fills the screen once. Refresh replaces rows_, and the list
 * callbacks, Row and both ask methods read that snapshot by index or by goods id. The ask methods
 * redraw nothing themselves: new figures reach the rows through the events.
 */
#include "screens/business/GoodsMarketView.h"

#include "framework/AddressManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/SliderPopCpt.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"

#include <string>

namespace mg {

namespace {
// Rising prices in red and falling ones in green, as the players of this game read a market.
constexpr host::Color kUp{0.82f, 0.23f, 0.16f, 1.0f};
constexpr host::Color kDown{0.18f, 0.55f, 0.23f, 1.0f};
constexpr host::Color kFlat{0.48f, 0.35f, 0.23f, 1.0f};
}  // namespace

GoodsMarketView::GoodsMarketView(host::Node& market, ScreenContext& context)
    : context_(context), model_(context.main) {
    stockText_ = &PartAt<host::Text>(market, "Info/Stock", "text");
    countdown_ = &PartAt<CountdownText>(market, "Info/Countdown", "countdown");
    list_ = &PartAt<RecycleList>(market, "List", "recycle list");
    // A row is identified by its goods id, not by its place. An index at or past the end of the
    // snapshot gives an empty string instead of reading outside rows_.
    list_->SetRowIdentity([this](int i) { return i < int(rows_.size()) ? std::to_string(rows_[size_t(i)].id) : ""; });
    list_->SetBinder([this](host::Node& row, int i) { Bind(row, i); });
    MainManager& main = context.main;
    // Prices after a refresh, stock after a trade.
    subscriptions_.push_back(main.GoodsEvent.Subscribe([this] { Refresh(); }));
    // Money bounds every purchase; the capacities are attributes.
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Refresh(); }));
    subscriptions_.push_back(main.PropertysEvent.Subscribe([this] { Refresh(); }));
    // Must stay last: Refresh uses stockText_, countdown_ and list_ without checks.
    Refresh();
}

void GoodsMarketView::Refresh() {
    // Replaced before SetCount, so that rows filled for the new count read the new figures.
    rows_ = model_.Goods();
    stockText_->text = "库存：" + NumberText(model_.Stock()) + "/" + NumberText(model_.Capacity());
    // The refresh has no event until it comes: the timer follows the goods clock; the refresh's
    // GoodsEvent starts it again for the next period.
    countdown_->Start([this] { return model_.SecondsToRefresh(); });
    list_->SetCount(int(rows_.size()));
}

// Returns null for a good that is not in the snapshot. The pointer leads into rows_, so it must
// not be kept across a Refresh.
const GoodsMarketModel::GoodsRow* GoodsMarketView::Row(int32_t id) const {
    for (const auto& r : rows_) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

void GoodsMarketView::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const auto& r = rows_[size_t(index)];
    auto& icon = PartAt<host::Image>(row, "Icon", "image");
    if (auto atlas = context_.addresses.GetSpriteAtlas("SpriteAtlas/BusinessAtlas.spriteatlas")) {
        if (auto sprite = atlas->GetSprite("goods_" + std::to_string(r.id))) icon.sprite = std::move(sprite);
    }
    PartAt<host::Text>(row, "Name", "text").text = r.name;
    PartAt<host::Text>(row, "Price", "text").text = "价格 " + NumberText(r.price);
    auto& drift = PartAt<host::Text>(row, "Drift", "text");
    if (r.drift > 0) {
        drift.text = "▲" + NumberText(r.drift);
        drift.color = kUp;
    } else if (r.drift < 0) {
        // The arrow carries the sign, so the number is negated: a drift of -12 shows as ▼ and
        // NumberText(12).
        drift.text = "▼" + NumberText(-r.drift);
        drift.color = kDown;
    } else {
        drift.text = "持平";
        drift.color = kFlat;
    }
    PartAt<host::Text>(row, "Held", "text").text =
        "持有 " + NumberText(r.held) + (r.held > 0 ? "  均价 " + NumberText(r.averageBuy) : "");
    PartAt<host::Text>(row, "Limit", "text").text =
        "本期限购：" + NumberText(r.boughtThisPeriod) + "/" + NumberText(r.periodMax);
    // Copied out because r refers into rows_, which the next Refresh replaces; a tap looks the
    // good up again by this id.
    const int32_t id = r.id;
    auto& taps = rowTaps_[&row];
    // A reused row must drop the taps of the good it showed before, or one press would act on
    // both.
    taps.clear();
    taps.push_back(PartAt<host::Button>(row, "buyBtn", "button").onClick.Subscribe([this, id] { AskBuy(id); }));
    taps.push_back(PartAt<host::Button>(row, "sellBtn", "button").onClick.Subscribe([this, id] { AskSell(id); }));
}

void GoodsMarketView::AskBuy(int32_t id) {
    const auto* r = Row(id);
    if (!r) return;
    if (r->mostBuy <= 0) {
        model_.Buy(id, 1);  // refused: the model tips why
        return;
    }
    auto* pop = context_.pages.OpenPage<SliderPopCpt>(PageName::SliderPop);
    if (!pop) return;
    // The callback keeps the id, not r, since the snapshot may change while the chooser is open.
    // The unit price in the title is the one at opening.
    pop->ApplyInfo({1, r->mostBuy, 1, 1, [this, id](int64_t n) { model_.Buy(id, int32_t(n)); },
                    "买入" + r->name + "（单价 " + NumberText(r->price) + "）"});
}

void GoodsMarketView::AskSell(int32_t id) {
    const auto* r = Row(id);
    if (!r) return;
    if (r->held <= 0) {
        model_.Sell(id, 1);  // refused: the model tips why
        return;
    }
    auto* pop = context_.pages.OpenPage<SliderPopCpt>(PageName::SliderPop);
    if (!pop) return;
    // The upper bound is the whole holding, and so is the fourth value, where a purchase passes 1:
    // with 30 held the numbers are 1, 30, 1, 30.
    pop->ApplyInfo({1, r->held, 1, r->held, [this, id](int64_t n) { model_.Sell(id, int32_t(n)); },
                    "卖出" + r->name + "（单价 " + NumberText(r->price) + "）"});
}

}  // namespace mg
