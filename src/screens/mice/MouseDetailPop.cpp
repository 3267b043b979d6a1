/*
 * Fills the pop-up for a single mouse and hands its two actions, levelling up and releasing, to a
 * roster model. ApplyInfo sets the id and calls Show, which reads the mouse from the model again
 * and rewrites the window. The mouse, display and item events run the same Show, so no copy of the
 * mouse is kept between draws. Releasing goes through a confirmation page, and the pop-up closes
 * from Show once the model has no row for the mouse.
 */
#include "screens/mice/MouseDetailPop.h"

#include "framework/AddressManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/GeneralConfirmPopCpt.h"
#include "framework/kit/ItemCell.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/SpriteSheet.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"
#include "screens/mice/MouseRowView.h"

#include <string>

namespace mg {

namespace {
const host::Color kShort{1.0f, 0.294f, 0.294f, 1.0f};
const host::Color kEnough{0.231f, 0.141f, 0.078f, 1.0f};
}  // namespace

void MouseDetailPop::Init() {
    Page::Init();
    model_ = std::make_unique<MouseRosterModel>(Context().main);
    sheet_ = Context().addresses.GetSpriteAtlas("SpriteAtlas/MouseAtlas.spriteatlas");
    host::Node& root = GetNode();
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/levelBtn", "button").onClick.Subscribe([this] {
        if (id_ != 0) model_->LevelUp(id_);
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/releaseBtn", "button").onClick.Subscribe([this] { AskRelease(); }));
    MainManager& main = Context().main;
    subscriptions_.push_back(main.MouseEvent.Subscribe([this] { Show(); }));
    subscriptions_.push_back(main.MouseDisplayEvent.Subscribe([this] { Show(); }));
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Show(); }));
    // While id_ is 0 this only hides the body and sets the generic title; ApplyInfo fills the
    // rest.
    Show();
}

void MouseDetailPop::ApplyInfo(int32_t id) {
    id_ = id;
    Show();
}

// An id of 0 means no mouse was given yet, so the body is hidden but the page stays open. A
// nonzero id without a row closes the page, and the early return keeps the lines below from
// reading an empty optional.
void MouseDetailPop::Show() {
    host::Node& w = *GetNode().Find("Window");
    const auto mouse = id_ != 0 ? model_->Row(id_) : std::nullopt;
    w.Find("Body")->SetActive(mouse.has_value());
    if (!mouse) {
        PartAt<host::Text>(w, "Title", "text").text = "斗鼠";
        // Released (here or elsewhere): nothing is left to show.
        if (id_ != 0) CloseSelf();
        return;
    }
    PartAt<host::Text>(w, "Title", "text").text = MouseRowView::NameText(*mouse);
    host::Node& body = *w.Find("Body");
    if (sheet_) {
        auto& portrait = PartAt<host::Image>(body, "Portrait", "image");
        // A skin the sheet has no sprite for leaves the portrait as it was; the star badge follows
        // the same rule.
        if (auto sprite = sheet_->GetSprite(mouse->skin)) portrait.sprite = std::move(sprite);
        auto& badge = PartAt<host::Image>(body, "StarIcon", "image");
        if (auto sprite = sheet_->GetSprite("mouse_" + std::to_string(mouse->star))) badge.sprite = std::move(sprite);
    }
    PartAt<host::Text>(body, "Level", "text").text =
        std::to_string(mouse->star) + "星   等级 " + std::to_string(mouse->level) + "/" + std::to_string(mouse->maxLevel);
    const auto names = model_->AttributeNames();
    std::string attrs;
    for (size_t i = 0; i < MouseRosterModel::kAttributes; ++i) {
        if (i) attrs += "\n";
        attrs += names[i] + "  " + std::to_string(mouse->values[i]) + "（每级 +" + std::to_string(mouse->grows[i]) + "）";
    }
    PartAt<host::Text>(body, "Attrs", "text").text = attrs;
    std::string status = mouse->displayed ? "展示中" : "未展示";
    if (mouse->matchIndex >= 0) status += "   参赛中";
    PartAt<host::Text>(body, "Show", "text").text = "展示加成 " + mouse->showText + "   " + status;

    // No cost is taken as the top level: the cost row and the level button go away and the Top
    // text appears.
    const auto cost = model_->NextLevelCost(id_);
    body.Find("Cost")->SetActive(cost.has_value());
    w.Find("levelBtn")->SetActive(cost.has_value());
    PartAt<host::Text>(body, "Top", "text").text = cost ? "" : "已达最高等级";
    if (cost) {
        PartAt<ItemCell>(body, "Cost/Item", "item cell").SetItem(Context().main.Tables(), cost->itemId, cost->held);
        auto& need = PartAt<host::Text>(body, "Cost/Need", "text");
        need.text = "升级需要 " + cost->itemName + " ×" + NumberText(cost->num) + "（拥有 " + NumberText(cost->held) + "）";
        // Holding exactly the price is enough: with 50 needed, 49 held is drawn in kShort and 50
        // in kEnough.
        need.color = cost->held < cost->num ? kShort : kEnough;
    }
}

// Asks the model for a reason to refuse first, so the confirmation page opens only for a mouse
// that may be released at that moment.
void MouseDetailPop::AskRelease() {
    if (id_ == 0) return;
    const std::string refusal = model_->ReleaseRefusal(id_);
    if (!refusal.empty()) {
        model_->Release(id_);  // refused: the model tips why
        return;
    }
    auto* ask = Context().pages.OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop);
    if (!ask) return;
    // The callback keeps its own copy of the id, so the mouse released is the one the question
    // named even if id_ changes while the page is open.
    const int32_t id = id_;
    ask->ApplyInfo({model_->ReleaseQuestion(id), [this, id] { model_->Release(id); }, {}, "放生斗鼠"});
}

}  // namespace mg
