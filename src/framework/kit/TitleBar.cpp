#include "framework/kit/TitleBar.h"

#include "framework/Page.h"
#include "framework/TabbedScreen.h"
#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"

namespace mg {

void TitleBar::Awake() {
    title_ = &kit::Part<host::Text>(GetNode(), "Title", "title text");
    backBtn_ = &kit::Part<host::Button>(GetNode(), "backBtn", "back button");
    back_ = backBtn_->onClick.Subscribe([this] { Back(); });
}

void TitleBar::SetTitle(const std::string& title) {
    title_->text = title;
}

const std::string& TitleBar::Title() const {
    return title_->text;
}

void TitleBar::Back() {
    if (onBack_) {
        onBack_();
        return;
    }
    // The page the bar belongs to: a tab page inside a screen is part of that screen.
    for (host::Node* node = &GetNode(); node; node = node->Parent()) {
        Page* page = node->GetComponent<Page>();
        if (page && !dynamic_cast<TabPage*>(page)) {
            page->CloseSelf();
            return;
        }
    }
}

}  // namespace mg
