/*
 * Opens the pop-ups through the page manager and then hands them their content, logging a standard
 * exception from either step instead of passing it back to the draw that called.
 */
#include "screens/draw/DrawScreenPresentation.h"

#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "framework/kit/GeneralConfirmPopCpt.h"
#include "host/Log.h"
#include "screens/draw/DrawResultPopCpt.h"

#include <exception>

namespace mg {

void DrawScreenPresentation::OpenDrawResultPop(const std::vector<DrawResultItem>& results) {
    // The draw has been paid and given already: a result that cannot be shown is logged.
    try {
        if (auto* pop = context_.pages.OpenPage<DrawResultPopCpt>(PageName::DrawResultPop)) pop->ApplyInfo(results);
    } catch (const std::exception& e) {
        context_.log.Error(e.what());
    }
}

void DrawScreenPresentation::OpenVideoConfirmPop(const std::string& text, std::function<void()> confirm) {
    try {
        // When no page comes back, nothing is shown or logged and confirm is dropped without being
        // called.
        if (auto* pop = context_.pages.OpenPage<GeneralConfirmPopCpt>(PageName::GeneralConfirmPop)) {
            pop->ApplyInfo({text, std::move(confirm), nullptr, "看视频抽奖"});
        }
    } catch (const std::exception& e) {
        context_.log.Error(e.what());
    }
}

}  // namespace mg
