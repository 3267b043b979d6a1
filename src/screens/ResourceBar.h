// The resource bar above every screen: the player's money, diamonds and fame, abbreviated, kept
// up to date by the inventory's change event. It sits in the screen root between the full
// screens and the pop-ups.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <memory>

namespace host {
class Text;
class Node;
}  // namespace host

namespace mg {

class MainManager;
class ScreenRoot;

class ResourceBar final : public host::Component {
public:
    host::Text* money_t = nullptr;
    host::Text* diamond_t = nullptr;
    host::Text* fame_t = nullptr;

    static constexpr std::string_view kTypeName = "ResourceBar";
    std::string_view TypeName() const override { return kTypeName; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<ResourceBar>(); }
    // Takes its three texts ("Money/Text", "Diamond/Text", "Fame/Text").
    void Awake() override;

    // Follows `main`'s inventory from now on and shows it at once.
    void Init(MainManager& main);
    // Writes the amounts of items 10001, 10002 and 10003 into the three texts.
    void UpRootViewUpdate();

    // Builds the bar from "UI/ResourceBar" into the screen root, below the pop-ups, following
    // `main`.
    static ResourceBar& Attach(ScreenRoot& screens, MainManager& main);

private:
    MainManager* main_ = nullptr;
    host::Subscription items_;
};

}  // namespace mg
