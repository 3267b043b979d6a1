// The business street: in the 产业 tab every industry with its emblem, level, income per
// cycle, a bar of the current cycle that moves every frame, and the level-up at its cost (a tap
// on a row opens its details); locked industries show the deed that unlocks them. The 贸易 tab
// is the goods market.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/BusinessModel.h"
#include "screens/business/GoodsMarketView.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace host {
class Node;
}  // namespace host

namespace mg {

class RecycleList;

class BusinessPanel final : public PageClass<BusinessPanel> {
public:
    static constexpr std::string_view kTypeName = "BusinessPanel";

    // Finds its parts, fills the list and follows the industry and item events.
    void Init() override;
    void Update(const host::FrameTime& time) override;

    // Shows tab `index` (0 产业, 1 贸易).
    void ShowTab(int index);
    // Opens the details of industry `id`.
    void OpenIndustry(int32_t id);

private:
    void Refresh();
    void Bind(host::Node& row, int index);

    std::unique_ptr<BusinessModel> model_;
    std::vector<BusinessModel::IndustryRow> rows_;
    RecycleList* list_ = nullptr;
    host::Node* market_ = nullptr;
    std::unique_ptr<GoodsMarketView> marketView_;
    std::vector<host::Subscription> subscriptions_;
    // The tap of each list row, replaced whenever the row is filled for another industry.
    std::unordered_map<host::Node*, std::vector<host::Subscription>> rowTaps_;
};

}  // namespace mg
