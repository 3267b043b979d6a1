/*
 * Fills a grid of reused rows with the items of one category. Init takes the tabs from the model;
 * after that a tab change and an item event both lead to Refresh, which rebuilds items_ and sets
 * the row count. BindRow reads items_ by index when the list binds a row, so the cells show what
 * the last Refresh collected.
 */
#include "screens/warehouse/WarehousePanel.h"

#include "framework/ScreenContext.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TabStrip.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

#include "config/Tables.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mg {

void WarehousePanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    model_ = std::make_unique<WarehouseModel>(Context().main);
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("仓库");
    list_ = &PartAt<RecycleList>(root, "List", "recycle list");
    empty_ = &PartAt<host::Text>(root, "Empty/Text", "text");
    emptyBox_ = root.Find("Empty");
    // A row is identified by the id of its first item: row 2 asks for entry 2 * 5 = 10. A row past
    // the end gets an empty identity.
    list_->SetRowIdentity([this](int i) {
        const size_t first = size_t(i) * kPerRow;
        return first < items_.size() ? std::to_string(items_[first].id) : std::string();
    });
    list_->SetBinder([this](host::Node& row, int i) { BindRow(row, i); });

    tabs_ = model_->Tabs();
    std::vector<std::string> labels;
    for (const auto& t : tabs_) labels.push_back(t.name);
    TabStrip& strip = PartAt<TabStrip>(root, "tabs", "tab strip");
    strip.SetTabs(labels);
    subscriptions_.push_back(strip.onChanged.Subscribe([this](int index) { ShowTab(index); }));
    // Every grant and spend changes what the grid holds.
    subscriptions_.push_back(Context().main.ItemEvent.Subscribe([this] { Refresh(); }));
    // A negative current tab is raised to 0, because Refresh uses tab_ as an index into tabs_.
    tab_ = std::max(0, strip.Current());
    Refresh();
}

void WarehousePanel::ShowTab(int index) {
    if (index < 0 || index >= int(tabs_.size())) return;
    // Set before Refresh, which reads it to pick the category.
    tab_ = index;
    Refresh();
    list_->ScrollTo(0);
}

void WarehousePanel::Refresh() {
    // Without this branch tab_ at 0 would index an empty vector.
    if (tabs_.empty()) {
        items_.clear();
        empty_->text = "暂无物品";
    } else {
        const auto type = tabs_[size_t(tab_)].type;
        items_ = model_->Items(type);
        empty_->text = model_->EmptyText(type);
    }
    emptyBox_->SetActive(items_.empty());
    list_->SetCount(WarehouseModel::RowCount(int(items_.size()), kPerRow));
}

void WarehousePanel::BindRow(host::Node& row, int index) {
    const cfg::Tables& tables = Context().main.Tables();
    for (int k = 0; k < kPerRow; ++k) {
        const std::string name = "Cell" + std::to_string(k + 1);
        host::Node* cell = row.Find(name);
        if (cell == nullptr) throw std::runtime_error("screen " + GetNode().Path() + ": a grid row needs \"" + name + "\"");
        // Row 2 with k = 2 reads entry 2 * 5 + 2 = 12; when 12 items are held that is one past the
        // end, so the cell is hidden.
        const size_t at = size_t(index) * kPerRow + size_t(k);
        // Switched both ways, since a reused row may still have cells hidden from its last use.
        cell->SetActive(at < items_.size());
        if (at >= items_.size()) continue;
        const auto& entry = items_[at];
        PartAt<ItemCell>(*cell, "Item", "item cell").SetItem(tables, entry.id, entry.num);
        PartAt<host::Text>(*cell, "Name", "text").text = tables.TbItemConfig().Get(entry.id).Name;
    }
}

}  // namespace mg
