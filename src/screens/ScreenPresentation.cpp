/*
 * Turns calls from the rules into pages, tips and sounds. The pop-up calls go through OpenWith,
 * which opens the page and fills it before returning, so their lambdas may capture the arguments
 * by reference. Tip and money calls ask the context for its tips manager each time and do nothing
 * while there is none.
 */
#include "screens/ScreenPresentation.h"

#include "framework/AddressManager.h"
#include "framework/AudioManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/TipsManager.h"
#include "host/Log.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/HangupPopCpt.h"
#include "screens/battle/FightResultPopCpt.h"

#include <exception>
#include <string>

namespace mg {

namespace {

// Opens the pop-up `id` as the page class Pop and hands it its data with `fill`. The payout
// behind it has already happened, so a screen that cannot be shown is logged, never thrown.
template <class Pop, class Fill>
void OpenWith(ScreenContext& context, PageName id, Fill fill) {
    try {
        // A null page skips the fill. The fill sits inside the try as well, so an exception from
        // ApplyInfo is logged like one from opening the page and does not reach the payout code.
        if (Pop* pop = context.pages.OpenPage<Pop>(id)) fill(*pop);
    } catch (const std::exception& e) {
        context.log.Error(e.what());
    }
}

}  // namespace

void ScreenPresentation::OpenCommonRewardPop(const std::vector<ItemBase>& items) {
    OpenWith<CommonRewardPopCpt>(context_, PageName::CommonRewardPop,
                                 [&](CommonRewardPopCpt& pop) { pop.ApplyInfo(items); });
}

void ScreenPresentation::OpenFightResultPop(bool win, FightType type, int32_t id) {
    OpenWith<FightResultPopCpt>(context_, PageName::FightResultPop,
                                [&](FightResultPopCpt& pop) { pop.ApplyInfo(win, type, id); });
}

void ScreenPresentation::OpenHangupPop(int64_t minutes, const ItemBase& money) {
    OpenWith<HangupPopCpt>(context_, PageName::HangupPop, [&](HangupPopCpt& pop) { pop.ApplyInfo(minutes, money); });
}

void ScreenPresentation::ShowTip(std::string_view text) {
    // The view is copied into a string of its own, so the tip does not depend on the caller's
    // buffer.
    if (TipsManager* tips = context_.Tips()) tips->ShowTip(std::string(text));
}

void ScreenPresentation::ShowTipL10N(int32_t id) {
    if (TipsManager* tips = context_.Tips()) tips->ShowTipL10N(id);
}

void ScreenPresentation::ShowMoney(std::string_view text) {
    if (TipsManager* tips = context_.Tips()) tips->ShowMoney(std::string(text));
}

void ScreenPresentation::PlayEffect(std::string_view address) {
    context_.audio.PlayEffect(context_.addresses.LoadAudioClipAsync(address));
}

}  // namespace mg
