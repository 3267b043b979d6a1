/*
 * Wires the pop-up's two buttons to a model built in Init; the model closes the page through the
 * callback it is given, so the page decides nothing itself.
 */
#include "screens/GiftPopCpt.h"

#include "features/FeatureServices.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "screens/ScreenParts.h"

namespace mg {

void GiftPopCpt::Init() {
    Page::Init();
    model_ = std::make_unique<GiftPopModel>(Context().features.gifts, [this] { Context().pages.ClosePop(*this); });
    input_ = &PartAt<host::InputField>(GetNode(), "Window/input", "input field");
    back_ = PartAt<host::Button>(GetNode(), "Window/back", "button").onClick.Subscribe([this] { model_->BackClick(); });
    rightclik_ = PartAt<host::Button>(GetNode(), "Window/rightclik", "button").onClick.Subscribe([this] {
        // Set before CheckClick, so the check starts from the text as it is at this click.
        model_->SetCode(input_->GetText());
        model_->CheckClick();
    });
}

}  // namespace mg
