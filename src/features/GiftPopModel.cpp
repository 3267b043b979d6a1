/*
 * Hands the typed code to the gift-code manager and keeps it afterwards, so a second confirm sends
 * it again.
 */
#include "features/GiftPopModel.h"

#include "features/GiftCodeManager.h"

namespace mg {

GiftPopModel::GiftPopModel(GiftCodeManager& gifts, std::function<void()> close)
    : gifts_(gifts), close_(std::move(close)), characterId_(gifts.AccountId()) {}

void GiftPopModel::CheckClick() { gifts_.StartRequest(code_, characterId_); }

void GiftPopModel::BackClick() {
    if (close_) close_();
}

}  // namespace mg
