#include "framework/kit/TitleBar.h"

#include "framework/Page.h"
#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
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
    if (Page* page = GetNode().GetComponentInParent<Page>()) page->CloseSelf();
}

}  // namespace mg
