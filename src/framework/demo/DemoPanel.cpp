/*
 * Wires two buttons of the screen to the page manager and the tips, looking both up at each click
 * and doing nothing while they are absent.
 */
#include "framework/demo/DemoPanel.h"

#include "framework/MonoSingle.h"
#include "framework/PageManager.h"
#include "framework/TipsManager.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"

#include <stdexcept>

namespace mg {

namespace {

host::Button& ButtonAt(host::Node& root, const char* path) {
    host::Node* node = root.Find(path);
    host::Button* button = node ? node->GetComponent<host::Button>() : nullptr;
    if (!button) throw std::runtime_error("demo screen " + root.Path() + ": no button at \"" + path + "\"");
    return *button;
}

}  // namespace

void DemoPanel::Init() {
    Page::Init();
    openPop_ = ButtonAt(GetNode(), "Buttons/OpenPop").onClick.Subscribe([] {
        if (PageManager* pages = MonoSingle<PageManager>::Instance()) pages->OpenPage(PageName::GeneralRulePop);
    });
    // Points into this page, whose own member showTip_ holds the subscription. The number goes up
    // before use, so the first tip says 1, and a tip dropped by a full queue still uses up its
    // number.
    int* count = &tipCount_;
    showTip_ = ButtonAt(GetNode(), "Buttons/ShowTip").onClick.Subscribe([count] {
        if (TipsManager::instance) TipsManager::instance->ShowTip("这是第" + std::to_string(++*count) + "条提示");
    });
}

}  // namespace mg
