/*
 * Creates the pop-up's model, copies its text into the window once and sends both buttons to the
 * model, which gets a callback that closes this page.
 */
#include "screens/FreeGiftPopCpt.h"

#include "features/FeatureServices.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/ScreenParts.h"

namespace mg {

void FreeGiftPopCpt::Init() {
    Page::Init();
    ScreenContext& context = Context();
    // The model must be made before the lines below, which read its text and wire the buttons to
    // it.
    model_ = std::make_unique<FreeGiftPopModel>(context.features.gifts.Settings(), context.main.Tables(),
                                                [this] { Context().pages.ClosePop(*this); });
    PartAt<host::Text>(GetNode(), "Window/Text", "text").text = model_->Text();
    back_ = PartAt<host::Button>(GetNode(), "Window/back", "button").onClick.Subscribe([this] { model_->BackClick(); });
    rightclik_ = PartAt<host::Button>(GetNode(), "Window/rightclik", "button").onClick.Subscribe([this] { model_->BackClick(); });
}

}  // namespace mg
