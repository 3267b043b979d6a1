// The gift-code pop-up (page GiftPop, opened from the settings pop-up): a field for the code,
// confirm to redeem it, back to close. What the controls do lives in GiftPopModel; this page
// finds its nodes and wires them.
#pragma once

#include "features/GiftPopModel.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <memory>

namespace host {
class InputField;
}

namespace mg {

class GiftPopCpt final : public PageClass<GiftPopCpt> {
public:
    static constexpr std::string_view kTypeName = "GiftPopCpt";
    // Takes its field ("Window/input") and buttons ("Window/back", "Window/rightclik"), and the
    // account the codes go out for.
    void Init() override;

    const GiftPopModel* Model() const { return model_.get(); }

private:
    host::InputField* input_ = nullptr;
    std::unique_ptr<GiftPopModel> model_;
    host::Subscription back_;
    host::Subscription rightclik_;
};

}  // namespace mg
