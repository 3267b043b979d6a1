/*
 * Shows the model's goods in a recycled list and passes purchases back to the model. Reload takes
 * a fresh copy of the goods into rows_ and has the list draw it; Bind fills one row node from the
 * entry at its index. Since the list reuses nodes, rowIndex_ records which entry a node shows now,
 * and BuyAt uses it to turn a tapped node back into goods. A purchase and a change of the
 * inventory both lead to Reload.
 */
#include "screens/shop/ShopPop.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "features/FeatureServices.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/CountdownText.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/RecycleList.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

#include <string>

namespace mg {

namespace {
// The price icon a cost button shows for an item; any other item is paid as the money icon
// shows it, its name on the row's detail line.
std::string CurrencyOf(int32_t itemId) {
    if (itemId == ids::kDiamond) return "Diamond";
    if (itemId == ids::kFame) return "Fame";
    return "Money";
}
}  // namespace

void ShopPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    ScreenContext& context = Context();
    model_ = std::make_unique<ShopPopModel>(context.main, context.features.shop);
    list_ = &PartAt<RecycleList>(root, "Window/List", "recycle list");
    empty_ = root.Find("Window/Empty");
    if (!empty_) throw std::runtime_error("screen " + root.Path() + ": no \"Window/Empty\"");
    list_->SetBinder([this](host::Node& row, int index) { Bind(row, index); });
    // A row is named after its goods, not its position: goods 12 are "shop_12" wherever they
    // stand. An index past the current entries gets plain "shop".
    list_->SetRowIdentity([this](int index) {
        return index < int(rows_.size()) ? "shop_" + std::to_string(rows_[size_t(index)].id) : std::string("shop");
    });
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
    // The goods are rolled anew at the day's turn, which the rules announce with no event of
    // its own: the pop-up shows the new goods when it opens again (or the inventory changes).
    PartAt<CountdownText>(root, "Window/Reset/Countdown", "countdown").Start([this] { return double(model_->SecondsToRoll()); });
    subscriptions_.push_back(context.main.ItemEvent.Subscribe([this] { Reload(); }));
    Reload();
}

void ShopPop::Reload() {
    // Replaced before the list is told, because Bind and the row identity read rows_.
    rows_ = model_->Rows();
    empty_->SetActive(rows_.empty());
    // With 6 entries before and after, the rows are only drawn again; going from 6 to 5 has to
    // change the list's count.
    if (list_->Count() == int(rows_.size())) {
        list_->Refresh();
    } else {
        list_->SetCount(int(rows_.size()));
    }
}

void ShopPop::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const ShopRow& goods = rows_[size_t(index)];
    // Has to be read before the next line enters the node in the map; after it, no node would
    // count as new and the buttons would never be connected.
    const bool firstUse = rowIndex_.find(&row) == rowIndex_.end();
    rowIndex_[&row] = index;
    MainManager& main = Context().main;
    PartAt<ItemCell>(row, "ItemCell", "item cell").SetItem(main.Tables(), goods.itemId, goods.itemNum);
    PartAt<host::Text>(row, "Name", "text").text = goods.name;
    std::string detail = "今日剩余 " + std::to_string(goods.left) + "/" + std::to_string(goods.limit);
    // For an item outside these three the price button shows the money icon, so the detail line
    // adds the item's name, or its id when the table has no such item.
    const bool plainCurrency = goods.costItemId == ids::kMoney || goods.costItemId == ids::kDiamond || goods.costItemId == ids::kFame;
    if (!goods.video && !plainCurrency) {
        const auto* cost = main.Tables().TbItemConfig().GetOrDefault(goods.costItemId);
        detail += "  需" + (cost ? cost->Name : std::to_string(goods.costItemId));
    }
    PartAt<host::Text>(row, "Detail", "text").text = detail;
    host::Node* buy = row.Find("buyBtn");
    host::Node* video = row.Find("videoBtn");
    host::Node* soldOut = row.Find("SoldOut");
    if (!buy || !video || !soldOut) {
        throw std::runtime_error("screen " + GetNode().Path() + ": a goods row needs \"buyBtn\", \"videoBtn\" and \"SoldOut\"");
    }
    // Exactly one of the three is active, and sold out goes before the kind of price: goods with a
    // video price show "videoBtn" until the limit is reached, then "SoldOut".
    buy->SetActive(!goods.soldOut && !goods.video);
    video->SetActive(!goods.soldOut && goods.video);
    soldOut->SetActive(goods.soldOut);
    if (!goods.video) {
        // Copied out because `goods` points into rows_, which the next Reload replaces, while the
        // button keeps this function.
        const int32_t costId = goods.costItemId;
        PartAt<CostButton>(row, "buyBtn", "cost button").SetCost(CurrencyOf(costId), goods.costItemNum, [&main, costId] {
            return main.ItemNum(costId);
        });
    }
    if (firstUse) {
        // Connected once per node, and with the node instead of the index: a node that first
        // showed entry 0 and now shows entry 7 buys entry 7, with one purchase per tap.
        subscriptions_.push_back(PartAt<host::Button>(row, "buyBtn", "button").onClick.Subscribe([this, node = &row] { BuyAt(node); }));
        subscriptions_.push_back(PartAt<host::Button>(row, "videoBtn", "button").onClick.Subscribe([this, node = &row] { BuyAt(node); }));
    }
}

void ShopPop::BuyAt(host::Node* row) {
    const auto it = rowIndex_.find(row);
    // The recorded index may be older than the last Reload, so it is checked against the present
    // number of entries.
    if (it == rowIndex_.end() || it->second >= int(rows_.size())) return;
    model_->Buy(rows_[size_t(it->second)].id);
    // A video purchase pays later, through the inventory's event; a refusal changes nothing.
    Reload();
}

}  // namespace mg
