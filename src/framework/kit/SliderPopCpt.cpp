/*
 * Connects the pop-up's controls to an AmountChooser, which holds the amount. The slider, steppers
 * and max button change the chooser and then call Show, which redraws label, slider and button
 * states from it, so the widgets are not a second source of the value. Init must run before
 * ApplyInfo, which writes to the parts found there. Confirm and close both set answered_, which
 * blocks any further Confirm.
 */
#include "framework/kit/SliderPopCpt.h"

#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace mg {

void SliderPopCpt::Init() {
    Page::Init();
    host::Node& node = GetNode();
    titleText = &kit::Part<host::Text>(node, "Window/titleText", "title text");
    valueText = &kit::Part<host::Text>(node, "Window/valueText", "value text");
    slider = &kit::Part<host::Slider>(node, "Window/slider", "slider");
    minusBtn = &kit::Part<host::Button>(node, "Window/minusBtn", "minus button");
    plusBtn = &kit::Part<host::Button>(node, "Window/plusBtn", "plus button");
    maxBtn = &kit::Part<host::Button>(node, "Window/maxBtn", "max button");
    confirmBtn = &kit::Part<host::Button>(node, "Window/confirmBtn", "confirm button");
    closeBtn = &kit::Part<host::Button>(node, "Window/closeBtn", "close button");
    slid_ = slider->onValueChanged.Subscribe([this](float ratio) {
        chooser_.SetRatio(ratio);
        Show();
    });
    minus_ = minusBtn->onClick.Subscribe([this] { chooser_.Minus(); Show(); });
    plus_ = plusBtn->onClick.Subscribe([this] { chooser_.Plus(); Show(); });
    max_ = maxBtn->onClick.Subscribe([this] { chooser_.ToMax(); Show(); });
    confirm_ = confirmBtn->onClick.Subscribe([this] { Confirm(); });
    close_ = closeBtn->onClick.Subscribe([this] {
        answered_ = true;
        CloseSelf();
    });
    // Draws the default chooser until ApplyInfo replaces it.
    Show();
}

void SliderPopCpt::ApplyInfo(Info info) {
    chooser_ = AmountChooser(info.min, info.max, info.step, info.value);
    onConfirm_ = std::move(info.onConfirm);
    if (!info.title.empty()) titleText->text = info.title;
    Show();
}

void SliderPopCpt::Confirm() {
    // Also covers direct calls, which a disabled button does not stop.
    if (answered_ || !chooser_.CanConfirm()) return;
    answered_ = true;
    // Callback and value are taken out before CloseSelf, so handing over needs nothing from this
    // object once it is closed.
    auto callback = std::move(onConfirm_);
    onConfirm_ = nullptr;
    const int64_t value = chooser_.Value();
    CloseSelf();
    if (callback) callback(value);
}

void SliderPopCpt::Show() {
    valueText->text = std::to_string(chooser_.Value());
    // The slider snaps to the chosen step; no echo back into the chooser.
    slider->SetValueWithoutNotify(chooser_.Ratio());
    slider->interactable = !chooser_.Fixed();
    minusBtn->interactable = chooser_.CanMinus();
    plusBtn->interactable = chooser_.CanPlus();
    // Max shares the plus button's condition: it is of use just while the amount can still rise.
    maxBtn->interactable = chooser_.CanPlus();
    confirmBtn->interactable = chooser_.CanConfirm();
}

}  // namespace mg
