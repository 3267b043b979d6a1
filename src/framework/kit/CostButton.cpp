/*
 * Shows a price and colours it by whether the player can pay. SetCost picks the icon, stores the
 * price and the source of the held amount, then calls Refresh, which compares the two.
 */
#include "framework/kit/CostButton.h"

#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "rules/MathTools.h"

#include <stdexcept>

namespace mg {

std::unique_ptr<host::Component> CostButton::Clone() const {
    auto copy = std::make_unique<CostButton>();
    copy->shortColor = shortColor;
    return copy;
}

void CostButton::Awake() {
    button_ = &kit::Part<host::Button>(GetNode(), "", "button");
    amount_ = &kit::Part<host::Text>(GetNode(), "Amount", "amount text");
    icons_ = GetNode().Find("Icons");
    if (!icons_) throw std::runtime_error(GetNode().Path() + ": no \"Icons\" node");
    // The template's own colour is kept here, so Refresh can restore it once the player can pay
    // again.
    payColor_ = amount_->color;
}

void CostButton::SetCost(const std::string& currency, double amount, Held held) {
    // Checked before anything changes, so a throw leaves the former cost on show.
    if (!icons_->FindChild(currency)) {
        throw std::invalid_argument(GetNode().Path() + ": no currency icon \"Icons/" + currency + "\"");
    }
    for (size_t i = 0; i < icons_->ChildCount(); ++i) {
        icons_->Child(i)->SetActive(icons_->Child(i)->Name() == currency);
    }
    cost_ = amount;
    held_ = std::move(held);
    amount_->text = MathTools::GetAbbrevateNum(amount);
    Refresh();
}

void CostButton::SetCost(const std::string& currency, double amount, double held) {
    SetCost(currency, amount, [held] { return held; });
}

void CostButton::Refresh() {
    // Holding exactly the cost is enough, and with no source to ask the cost counts as payable.
    canPay_ = !held_ || held_() >= cost_;
    amount_->color = canPay_ ? payColor_ : shortColor;
}

}  // namespace mg
