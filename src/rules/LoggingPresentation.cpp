/*
 * Turns each presentation call into one Info line in the log. The matching presentation_text
 * function words the line and the method only passes it on, so no page opens and no state is kept
 * here. A localized tip is handed over by its id, not as looked-up text.
 */
#include "rules/LoggingPresentation.h"

#include "host/Log.h"
#include "rules/PresentationText.h"

namespace mg {

void LoggingPresentation::OpenCommonRewardPop(const std::vector<ItemBase>& items) {
    log_.Info(presentation_text::RewardPop(items));
}

void LoggingPresentation::OpenFightResultPop(bool win, FightType type, int32_t id) {
    log_.Info(presentation_text::FightResultPop(win, type, id));
}

void LoggingPresentation::OpenHangupPop(int64_t minutes, const ItemBase& money) {
    log_.Info(presentation_text::HangupPop(minutes, money));
}

void LoggingPresentation::ShowTip(std::string_view text) { log_.Info(presentation_text::Tip(text)); }
void LoggingPresentation::ShowTipL10N(int32_t id) { log_.Info(presentation_text::TipL10N(id)); }
void LoggingPresentation::ShowMoney(std::string_view text) { log_.Info(presentation_text::Money(text)); }
void LoggingPresentation::PlayEffect(std::string_view address) { log_.Info(presentation_text::Effect(address)); }

}  // namespace mg
