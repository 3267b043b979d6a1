/*
 * Asks a yes or no question and runs the callback for the answer; both buttons lead to Answer,
 * which closes the page.
 */
#include "framework/kit/GeneralConfirmPopCpt.h"

#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace mg {

void GeneralConfirmPopCpt::Init() {
    Page::Init();
    titleText = &kit::Part<host::Text>(GetNode(), "Window/titleText", "title text");
    contentText = &kit::Part<host::Text>(GetNode(), "Window/contentText", "content text");
    confirmBtn = &kit::Part<host::Button>(GetNode(), "Window/confirmBtn", "confirm button");
    cancelBtn = &kit::Part<host::Button>(GetNode(), "Window/cancelBtn", "cancel button");
    confirm_ = confirmBtn->onClick.Subscribe([this] { Answer(true); });
    cancel_ = cancelBtn->onClick.Subscribe([this] { Answer(false); });
}

void GeneralConfirmPopCpt::ApplyInfo(Info info) {
    info_ = std::move(info);
    contentText->text = info_.content;
    // An empty title leaves the template's text in place.
    if (!info_.title.empty()) titleText->text = info_.title;
}

void GeneralConfirmPopCpt::Answer(bool confirmed) {
    // Only the first tap counts, so a second one cannot run the other callback.
    if (answered_) return;
    answered_ = true;
    // Moved to a local, so the callback outlives the clearing of info_ and the closing of the
    // page.
    std::function<void()> callback = std::move(confirmed ? info_.onConfirm : info_.onCancel);
    info_ = {};
    // Closed first, so that the answer may open another question in its place.
    CloseSelf();
    if (callback) callback();
}

}  // namespace mg
