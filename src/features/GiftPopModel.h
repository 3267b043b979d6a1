// What the gift-code pop-up does, without its widgets: the account the codes are sent for
// (taken when the pop-up opens), the code typed so far, confirm (send it) and back (close).
// The request belongs to the gift-code service, so closing the pop-up never loses a reward.
#pragma once

#include <functional>
#include <string>

namespace mg {

class GiftCodeManager;

class GiftPopModel {
public:
    // `close` closes the pop-up's page.
    GiftPopModel(GiftCodeManager& gifts, std::function<void()> close);

    void SetCode(std::string code) { code_ = std::move(code); }
    const std::string& Code() const { return code_; }
    const std::string& CharacterId() const { return characterId_; }

    // Confirm: sends the code as typed (an empty one too: the service answers why not).
    void CheckClick();
    // Back: closes the pop-up.
    void BackClick();

private:
    GiftCodeManager& gifts_;
    std::function<void()> close_;
    std::string characterId_;
    std::string code_;
};

}  // namespace mg
