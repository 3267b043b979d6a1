/*
 * Fetches the tip presenter anew on each call, and checks the page configuration before asking the
 * page manager to open anything.
 */
#include "framework/ScreenContext.h"

#include "framework/PageManager.h"
#include "framework/TipsManager.h"
#include "host/Log.h"

#include <string>

namespace mg {

TipsManager* ScreenContext::Tips() const { return TipsManager::instance; }

Page* ScreenContext::OpenIfBuilt(PageName page) const {
    if (pages.Configs().count(page) == 0) {
        log.Info("页面" + std::string(PageNameText(page)) + "还没有做好");
        return nullptr;
    }
    return pages.OpenPage(page);
}

}  // namespace mg
