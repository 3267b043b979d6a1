// The free-gift pop-up (page FreeGiftPop, opened from the main panel's free-gift button): where
// gift codes are redeemed and what this build's campaigns give. Both buttons close it. What it
// shows lives in FreeGiftPopModel; this page finds its nodes and wires them.
#pragma once

#include "features/FreeGiftPopModel.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <memory>

namespace mg {

class FreeGiftPopCpt final : public PageClass<FreeGiftPopCpt> {
public:
    static constexpr std::string_view kTypeName = "FreeGiftPopCpt";
    // Fills its text ("Window/Text") and takes its buttons ("Window/back", "Window/rightclik").
    void Init() override;

    const FreeGiftPopModel* Model() const { return model_.get(); }

private:
    std::unique_ptr<FreeGiftPopModel> model_;
    host::Subscription back_;
    host::Subscription rightclik_;
};

}  // namespace mg
