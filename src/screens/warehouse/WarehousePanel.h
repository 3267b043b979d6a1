// The warehouse: one tab per item category, and a scrolling grid of the items held in the
// chosen one (icon, grade frame, abbreviated amount, name); a tap on an item opens its detail.
// The grid's rows are reused as it scrolls, so a full late-game inventory costs a screenful.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/WarehouseModel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class RecycleList;
class TabStrip;

class WarehousePanel final : public PageClass<WarehousePanel> {
public:
    static constexpr std::string_view kTypeName = "WarehousePanel";
    // Items to a grid row: the row template's "Cell1".."Cell5".
    static constexpr int kPerRow = 5;

    // Finds its parts, makes the category tabs and follows the item event.
    void Init() override;
    // Shows the category of tab `index`.
    void ShowTab(int index);
    // The items of the tab on show, in grid order.
    const std::vector<WarehouseModel::Entry>& Shown() const { return items_; }

private:
    void Refresh();
    void BindRow(host::Node& row, int index);

    std::unique_ptr<WarehouseModel> model_;
    std::vector<WarehouseModel::Tab> tabs_;
    std::vector<WarehouseModel::Entry> items_;
    int tab_ = 0;
    RecycleList* list_ = nullptr;
    host::Node* emptyBox_ = nullptr;
    host::Text* empty_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
