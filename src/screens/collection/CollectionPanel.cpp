/*
 * Shows the souvenir rows of the model in a list that reuses its row nodes. Refresh takes a fresh
 * copy of the rows, and Bind fills one node from that copy. Taps go to the model and redraw
 * nothing themselves; the souvenir and item events bring the next Refresh. Because a node may have
 * shown another souvenir before, Bind sets both sides of its choices, such as locked or unlocked.
 */
#include "screens/collection/CollectionPanel.h"

#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/ItemCell.h"
#include "framework/kit/PadlockOverlay.h"
#include "framework/kit/RecycleList.h"
#include "framework/kit/TitleBar.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"
#include "screens/ScreenParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace mg {

void CollectionPanel::Init() {
    Page::Init();
    host::Node& root = GetNode();
    model_ = std::make_unique<CollectionPanelModel>(Context().main);
    PartAt<TitleBar>(root, "TitleBar", "title bar").SetTitle("纪念品");
    summary_ = &PartAt<host::Text>(root, "Summary/Text", "text");
    list_ = &PartAt<RecycleList>(root, "List", "recycle list");
    // Names a row by its souvenir's id, so a row is known by what it shows and not by its place in
    // the list.
    list_->SetRowIdentity([this](int i) { return i < int(rows_.size()) ? std::to_string(rows_[size_t(i)].id) : ""; });
    list_->SetBinder([this](host::Node& row, int i) { Bind(row, i); });
    MainManager& main = Context().main;
    subscriptions_.push_back(main.CollectionEvent.Subscribe([this] { Refresh(); }));
    // The materials held decide what the star-up shows.
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Refresh(); }));
    Refresh();
}

// rows_ is replaced before SetCount, because the list's callbacks read it by index.
void CollectionPanel::Refresh() {
    rows_ = model_->Rows();
    summary_->text = model_->OwnedText() + "\n" + model_->TotalsText();
    list_->SetCount(int(rows_.size()));
}

void CollectionPanel::LevelUp(int32_t id) { model_->LevelUp(id); }

void CollectionPanel::Bind(host::Node& row, int index) {
    if (index < 0 || index >= int(rows_.size())) return;
    const auto& c = rows_[size_t(index)];
    auto& frame = PartAt<host::Image>(row, "Frame", "image");
    if (auto color = host::Color::FromHex(c.qualityColor)) frame.color = *color;
    auto& icon = PartAt<host::Image>(row, "Frame/Icon", "image");
    if (auto sprite = Context().addresses.GetCollectionIcon(c.icon)) icon.sprite = std::move(sprite);
    auto& lock = PartAt<PadlockOverlay>(row, "Frame/Lock", "padlock");
    if (c.owned) {
        lock.Unlock();
    } else {
        lock.Lock("未拥有");
    }
    PartAt<host::Text>(row, "Name", "text").text = c.name;
    PartAt<host::Text>(row, "Stars", "text").text = CollectionPanelModel::StarText(c);
    PartAt<host::Text>(row, "Perks", "text").text = CollectionPanelModel::PerkText(c);

    const bool full = c.level >= c.maxLevel;
    // The cost and the button appear only for an owned souvenir below its top level whose next
    // star has a material; a cost id of 0 means none. At level 5 of 5 both are hidden.
    const bool canLevel = c.owned && !full && c.costId != 0;
    host::Node* cost = row.Find("Cost");
    host::Node* button = row.Find("levelBtn");
    if (!cost || !button) throw std::runtime_error("screen " + GetNode().Path() + ": a souvenir row needs \"Cost\" and \"levelBtn\"");
    cost->SetActive(canLevel);
    button->SetActive(canLevel);
    // Stays empty for an owned souvenir that is not full, which clears a word left by the node's
    // previous souvenir.
    std::string state;
    if (!c.owned) {
        state = c.canDraw ? "宝库抽取可得" : "暂不可得";
    } else if (full) {
        state = "已满星";
    } else {
        const cfg::Tables& tables = Context().main.Tables();
        PartAt<ItemCell>(row, "Cost/Item", "item cell").SetItem(tables, c.costId, c.held);
        auto& need = PartAt<host::Text>(row, "Cost/Need", "text");
        // The held amount is rounded down so that a part of a unit does not count as a whole one:
        // 9.7 held of 10 is shown from 9, and in red, since 9.7 is below 10. Exactly 10 is enough
        // and takes the dark colour.
        need.text = MathTools::GetAbbrevateNum(std::floor(c.held)) + "/" + MathTools::GetAbbrevateNum(c.costNum);
        need.color = c.held >= c.costNum ? host::Color{0.23f, 0.14f, 0.08f, 1.0f} : host::Color{0.85f, 0.2f, 0.15f, 1.0f};
    }
    PartAt<host::Text>(row, "State", "text").text = state;
    // The handler takes a copy of the id, because c refers into rows_, which the next Refresh
    // replaces.
    const int32_t id = c.id;
    // Keyed by the row node, so a new binding takes the place of the old one and a tap levels only
    // the souvenir now shown.
    rowTaps_[&row] = PartAt<host::Button>(row, "levelBtn", "button").onClick.Subscribe([this, id] { LevelUp(id); });
}

}  // namespace mg
