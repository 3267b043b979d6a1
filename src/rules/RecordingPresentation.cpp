/*
 * Stores each request twice: as values in the list for its kind, and as a text line in the shared
 * transcript. The lists let a test check exact values, while only the transcript keeps the order
 * between different kinds.
 */
#include "rules/RecordingPresentation.h"

#include "rules/PresentationText.h"

namespace mg {

void RecordingPresentation::OpenCommonRewardPop(const std::vector<ItemBase>& items) {
    rewardPops_.push_back(items);
    transcript_.push_back(presentation_text::RewardPop(items));
}

void RecordingPresentation::OpenFightResultPop(bool win, FightType type, int32_t id) {
    fightResults_.push_back({win, type, id});
    transcript_.push_back(presentation_text::FightResultPop(win, type, id));
}

void RecordingPresentation::OpenHangupPop(int64_t minutes, const ItemBase& money) {
    hangupPops_.push_back({minutes, money});
    transcript_.push_back(presentation_text::HangupPop(minutes, money));
}

void RecordingPresentation::ShowTip(std::string_view text) {
    // Builds an owned string from the view, whose text may be gone after the call.
    tips_.emplace_back(text);
    transcript_.push_back(presentation_text::Tip(text));
}

void RecordingPresentation::ShowTipL10N(int32_t id) {
    l10nTips_.push_back(id);
    transcript_.push_back(presentation_text::TipL10N(id));
}

void RecordingPresentation::ShowMoney(std::string_view text) {
    moneyTips_.emplace_back(text);
    transcript_.push_back(presentation_text::Money(text));
}

void RecordingPresentation::PlayEffect(std::string_view address) {
    effects_.emplace_back(address);
    transcript_.push_back(presentation_text::Effect(address));
}

// Every list must be emptied here together with the transcript: Empty() looks at the transcript
// alone and would report true while a forgotten list still held old entries.
void RecordingPresentation::Clear() {
    rewardPops_.clear();
    fightResults_.clear();
    hangupPops_.clear();
    tips_.clear();
    l10nTips_.clear();
    moneyTips_.clear();
    effects_.clear();
    transcript_.clear();
}

}  // namespace mg
