// The shop pop-up (商店): the day's goods, each a row with its amount, the purchases left today
// and its price in an item or a watched video, or 已售罄 once the day's limit is reached; below,
// the time left until the goods are rolled anew. ShopPopModel holds what it shows.
#pragma once

#include "features/ShopPopModel.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <map>
#include <memory>
#include <vector>

namespace host {
class Node;
}

namespace mg {

class RecycleList;

class ShopPop final : public PageClass<ShopPop> {
public:
    static constexpr std::string_view kTypeName = "ShopPop";

    // Finds "Window/List", "Window/Empty", "Window/Reset/Countdown" and "Window/closeBtn", and
    // shows the goods again whenever the inventory changes (a purchase, a price now payable).
    void Init() override;

    const std::vector<ShopRow>& Rows() const { return rows_; }

private:
    void Reload();
    void Bind(host::Node& row, int index);
    void BuyAt(host::Node* row);

    std::unique_ptr<ShopPopModel> model_;
    RecycleList* list_ = nullptr;
    host::Node* empty_ = nullptr;
    std::vector<ShopRow> rows_;
    std::map<host::Node*, int> rowIndex_;  // which entry each reused row shows
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
