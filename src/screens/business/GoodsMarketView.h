// The goods market tab of the business screen: every good with its icon, price and the move at
// the last refresh, the stock held and its average price, this period's purchases, buy and sell
// through the amount chooser, the total stock against the capacity and the time to the next
// refresh. It follows the goods, item and attribute events; the page that owns it ends it.
#pragma once

#include "host/Event.h"
#include "rules/GoodsMarketModel.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class CountdownText;
class RecycleList;
struct ScreenContext;

class GoodsMarketView {
public:
    // `market` is the tab's node (its "Info" bar and "List"); its parts are found at once.
    GoodsMarketView(host::Node& market, ScreenContext& context);
    GoodsMarketView(const GoodsMarketView&) = delete;
    GoodsMarketView& operator=(const GoodsMarketView&) = delete;

    void Refresh();
    // Asks how many units of goods `id` to buy or to sell (a refusal when none may: the tip).
    void AskBuy(int32_t id);
    void AskSell(int32_t id);

private:
    void Bind(host::Node& row, int index);
    const GoodsMarketModel::GoodsRow* Row(int32_t id) const;

    ScreenContext& context_;
    GoodsMarketModel model_;
    std::vector<GoodsMarketModel::GoodsRow> rows_;
    RecycleList* list_ = nullptr;
    host::Text* stockText_ = nullptr;
    CountdownText* countdown_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
    // The taps of each list row, replaced whenever the row is filled for another good.
    std::unordered_map<host::Node*, std::vector<host::Subscription>> rowTaps_;
};

}  // namespace mg
