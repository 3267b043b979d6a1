/*
 * Finds the close button and, on a click, has the page manager step back instead of closing the
 * page directly.
 */
#include "framework/demo/DemoPop.h"

#include "framework/MonoSingle.h"
#include "framework/PageManager.h"
#include "host/ui/Button.h"
#include "host/ui/Node.h"

#include <stdexcept>

namespace mg {

void DemoPop::Init() {
    Page::Init();
    host::Node* node = GetNode().Find("Window/Close");
    host::Button* button = node ? node->GetComponent<host::Button>() : nullptr;
    // A template without this button fails at Init, not at the first click.
    if (!button) throw std::runtime_error("demo pop-up " + GetNode().Path() + ": no button at \"Window/Close\"");
    close_ = button->onClick.Subscribe([] {
        if (PageManager* pages = MonoSingle<PageManager>::Instance()) pages->PopBack();
    });
}

}  // namespace mg
