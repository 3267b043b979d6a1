// A button that shows what it costs: the currency's icon and the amount, the amount in red
// while the player holds less than it. What the player holds comes from the caller (a value,
// or a function asked on every Refresh), so the button never reads the player state itself;
// screens call Refresh when the inventory changes. The button stays pressable when short: the
// rule it runs says why it refused.
#pragma once

#include "host/ui/Component.h"
#include "host/ui/Geometry.h"

#include <functional>
#include <string>

namespace host {
class Button;
class Node;
class Text;
}  // namespace host

namespace mg {

class CostButton final : public host::Component {
public:
    using Held = std::function<double()>;

    host::Color shortColor{1.0f, 0.294f, 0.294f, 1.0f};  // the amount when the player cannot pay

    std::string_view TypeName() const override { return "CostButton"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;

    // Costs `amount` of the currency whose icon is the child `currency` of "Icons" ("Money",
    // "Diamond", "Fame"); an icon the template lacks is a fault of the caller or template.
    void SetCost(const std::string& currency, double amount, Held held);
    void SetCost(const std::string& currency, double amount, double held);
    // Asks again what the player holds and colours the amount.
    void Refresh();
    bool CanPay() const { return canPay_; }
    host::Button& GetButton() const { return *button_; }
    const host::Text& AmountText() const { return *amount_; }

private:
    host::Button* button_ = nullptr;
    host::Text* amount_ = nullptr;
    host::Node* icons_ = nullptr;
    host::Color payColor_;
    double cost_ = 0.0;
    Held held_;
    bool canPay_ = true;
};

}  // namespace mg
