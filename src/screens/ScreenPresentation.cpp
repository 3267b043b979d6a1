#include "screens/ScreenPresentation.h"

#include "framework/AddressManager.h"
#include "framework/AudioManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenRoot.h"
#include "framework/TipsManager.h"
#include "host/Log.h"
#include "screens/CommonRewardPopCpt.h"
#include "screens/HangupPopCpt.h"

#include <exception>
#include <string>

namespace mg {

void ScreenPresentation::OpenCommonRewardPop(const std::vector<ItemBase>& items) {
    try {
        if (auto* pop = screens_.Pages().OpenPage<CommonRewardPopCpt>(PageName::CommonRewardPop)) pop->ApplyInfo(items);
    } catch (const std::exception& e) {
        // The payout has already happened; a screen that cannot be shown must not undo it.
        log_.Error(e.what());
    }
}

void ScreenPresentation::OpenFightResultPop(bool, FightType, int32_t) {}

void ScreenPresentation::OpenHangupPop(int64_t minutes, const ItemBase& money) {
    try {
        if (auto* pop = screens_.Pages().OpenPage<HangupPopCpt>(PageName::HangupPop)) {
            pop->ApplyInfo(main_, video_, minutes, money);
        }
    } catch (const std::exception& e) {
        // The payout has already happened; a screen that cannot be shown must not undo it.
        log_.Error(e.what());
    }
}

void ScreenPresentation::ShowTip(std::string_view text) {
    if (TipsManager* tips = screens_.Tips()) tips->ShowTip(std::string(text));
}

void ScreenPresentation::ShowTipL10N(int32_t id) {
    if (TipsManager* tips = screens_.Tips()) tips->ShowTipL10N(id);
}

void ScreenPresentation::ShowMoney(std::string_view text) {
    if (TipsManager* tips = screens_.Tips()) tips->ShowMoney(std::string(text));
}

void ScreenPresentation::PlayEffect(std::string_view address) {
    screens_.Audio().PlayEffect(screens_.Addresses().LoadAudioClipAsync(address));
}

}  // namespace mg
