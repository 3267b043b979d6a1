// The ribbon at the top of a full screen or pop-up: the title centred on it and the back
// arrow at its top left. The back button closes the page the bar sits in, the one way a page
// closes itself (Page::CloseSelf), unless a screen gives its own back action.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <functional>
#include <string>

namespace host {
class Button;
class Text;
}  // namespace host

namespace mg {

class TitleBar final : public host::Component {
public:
    std::string_view TypeName() const override { return "TitleBar"; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<TitleBar>(); }
    void Awake() override;
    void OnDestroy() override { back_.Reset(); }

    void SetTitle(const std::string& title);
    const std::string& Title() const;
    // Replaces what the back button does (none: close the page the bar is in).
    void SetOnBack(std::function<void()> onBack) { onBack_ = std::move(onBack); }
    host::Button& BackButton() const { return *backBtn_; }
    // As a tap on the back button.
    void Back();

private:
    host::Text* title_ = nullptr;
    host::Button* backBtn_ = nullptr;
    host::Subscription back_;
    std::function<void()> onBack_;
};

}  // namespace mg
