/*
 * Shows one industry's details and passes its level-up to the model. Init finds the nodes,
 * subscribes and draws once; ApplyInfo then sets the id and draws again. Show is the one drawing
 * routine, called by both and by the two events, and it asks the model afresh each time. For a
 * known industry exactly one of the deed, the level-up button and the full text is visible; for an
 * unknown id none is.
 */
#include "screens/business/IndustryPop.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "framework/AddressManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/CostButton.h"
#include "framework/kit/ItemCell.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <string>

namespace mg {

void IndustryPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    model_ = std::make_unique<BusinessModel>(Context().main);
    icon_ = root.Find("Window/Icon");
    name_ = &PartAt<host::Text>(root, "Window/Title/titleText", "text");
    level_ = &PartAt<host::Text>(root, "Window/Level", "text");
    desc_ = &PartAt<host::Text>(root, "Window/Desc", "text");
    income_ = &PartAt<host::Text>(root, "Window/Income", "text");
    nextIncome_ = &PartAt<host::Text>(root, "Window/NextIncome", "text");
    cycle_ = &PartAt<host::Text>(root, "Window/Cycle", "text");
    deed_ = root.Find("Window/Deed");
    full_ = &PartAt<host::Text>(root, "Window/Full", "text");
    levelBtn_ = &PartAt<CostButton>(root, "Window/levelBtn", "cost button");
    // Find can give null, and Show uses both nodes unchecked, so a screen without either stops
    // here.
    if (!icon_ || !deed_) throw std::runtime_error("screen " + root.Path() + ": no \"Window/Icon\" and \"Window/Deed\"");
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
    subscriptions_.push_back(levelBtn_->GetButton().onClick.Subscribe([this] {
        // Reads id_ at the moment of the tap, so this one subscription serves whichever industry
        // is shown.
        if (id_ != 0) model_->LevelUp(id_);
    }));
    MainManager& main = Context().main;
    subscriptions_.push_back(main.IndustryEvent.Subscribe([this] { Show(); }));
    // Money decides whether the cost shows red; a deed received unlocks the industry.
    subscriptions_.push_back(main.ItemEvent.Subscribe([this] { Show(); }));
    Show();
}

// Init must have run first, because Show uses the model and the node pointers it sets.
void IndustryPop::ApplyInfo(int32_t id) {
    id_ = id;
    Show();
}

void IndustryPop::Show() {
    // An id absent from the table is treated like 0, so the model is not asked about it.
    const bool known = id_ != 0 && Context().main.Tables().TbIndustryConfig().GetOrDefault(id_) != nullptr;
    // All three state parts are hidden first; the branches below only switch one on, so nothing
    // stays from the previous state.
    deed_->SetActive(false);
    levelBtn_->GetNode().SetActive(false);
    full_->GetNode().SetActive(false);
    if (!known) {
        // Opened without an industry (as from its template): nothing to show.
        for (host::Text* t : {name_, level_, desc_, income_, nextIncome_, cycle_}) t->text.clear();
        return;
    }
    const auto r = model_->Industry(id_);
    if (auto atlas = Context().addresses.GetSpriteAtlas("SpriteAtlas/BusinessAtlas.spriteatlas")) {
        if (auto sprite = atlas->GetSprite("industry_" + std::to_string(r.id))) {
            if (auto* image = icon_->GetComponent<host::Image>()) image->sprite = std::move(sprite);
        }
    }
    name_->text = r.name;
    level_->text = "等级 " + std::to_string(r.level) + "/" + std::to_string(r.maxLevel);
    desc_->text = r.desc;
    income_->text = "每轮收益 " + NumberText(r.income);
    nextIncome_->text = r.canLevel ? "下一级收益 " + NumberText(r.nextIncome) : "下一级收益 —";
    // Rounded to the nearest second, halves upwards: a cycle of 2.5 shows as 3秒.
    cycle_->text = "周期 " + std::to_string(int(std::lround(r.cycle))) + "秒";
    // The lock is tested before canLevel, so a locked industry shows its deed whatever canLevel
    // says.
    if (!r.unlocked) {
        deed_->SetActive(true);
        PartAt<host::Text>(*deed_, "Text", "text").text = r.lockHint.empty() ? "尚未解锁" : r.lockHint;
        PartAt<ItemCell>(*deed_, "Cell", "item cell").SetItem(Context().main.Tables(), r.deedId, 1);
    } else if (r.canLevel) {
        levelBtn_->GetNode().SetActive(true);
        MainManager& main = Context().main;
        // Passes a function instead of a number, so the money is read whenever the button calls
        // it.
        levelBtn_->SetCost("Money", r.nextCost, [&main] { return main.ItemNum(ids::kMoney); });
    } else {
        full_->GetNode().SetActive(true);
    }
}

}  // namespace mg
