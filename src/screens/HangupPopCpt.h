// The hang-up pop-up: what the industries earned while the player was away, with two ways to
// take it — collect it, or watch a rewarded video for three times as much. The rules of both
// live in HangupPopModel; this page shows its texts and wires its two buttons. A second offer
// that arrives while one is shown (the game went away and came back again) waits its turn, so
// neither it nor a video still playing for the first is lost.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/HangupPopModel.h"

#include <deque>
#include <memory>

namespace host {
class Text;
}

namespace mg {

class HangupPopCpt final : public PageClass<HangupPopCpt> {
public:
    static constexpr std::string_view kTypeName = "HangupPopCpt";
    // Takes its texts ("Window/Text", "Window/Amount") and buttons ("Window/Collect",
    // "Window/Video").
    void Init() override;
    // Shows `minutes` away and `money`; the buttons pay through the rules of the page's
    // context. Tags the video showing with the hang-up scenario at once.
    void ApplyInfo(int64_t minutes, const ItemBase& money);
    // Moves on once an offer is taken: to the next waiting offer, or closes the pop-up. Done here,
    // a frame later, because the offer is taken from inside its own model.
    void Update(const host::FrameTime& time) override;

    const HangupPopModel* Model() const { return model_.get(); }
    size_t WaitingOffers() const { return waiting_.size(); }

private:
    struct Offer {
        int64_t minutes;
        ItemBase money;
    };
    void Show(const Offer& offer);

    host::Text* text_ = nullptr;
    host::Text* amount_ = nullptr;
    std::unique_ptr<HangupPopModel> model_;
    std::deque<Offer> waiting_;
    bool taken_ = false;
    host::Subscription collect_;
    host::Subscription video_;
};

}  // namespace mg
