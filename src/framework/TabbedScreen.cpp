/*
 * Keeps one page slot per toggle and closes the other made pages when a tab is chosen. Init pairs
 * the toggles with the template addresses and subscribes to them; after that a toggle turning on
 * and a direct call both end in SwitchTo. Tab numbers start at 1 and the vectors at 0, hence the
 * index - 1 throughout.
 */
#include "framework/TabbedScreen.h"

#include "framework/PageManager.h"
#include "host/ui/Node.h"
#include "host/ui/TemplateLibrary.h"
#include "host/ui/Toggle.h"

#include <stdexcept>

namespace mg {

TabbedScreen::TabbedScreen(host::TemplateLibrary& templates, host::Node& toggleRoot, host::Node& content,
                           std::vector<std::string> tabAddresses)
    : templates_(templates), toggleRoot_(toggleRoot), content_(content), addresses_(std::move(tabAddresses)) {}

void TabbedScreen::Init() {
    toggles_.clear();
    for (size_t i = 0; i < toggleRoot_.ChildCount(); ++i) {
        if (auto* t = toggleRoot_.Child(i)->GetComponent<host::Toggle>()) toggles_.push_back(t);
    }
    // The two lists are matched by position only, so 3 toggles for 2 addresses would leave tab 3
    // without a template; the mismatch stops here.
    if (toggles_.size() != addresses_.size()) {
        throw std::runtime_error("tabbed screen " + toggleRoot_.Path() + ": " + std::to_string(toggles_.size()) +
                                 " toggles for " + std::to_string(addresses_.size()) + " tab templates");
    }
    pages_.assign(toggles_.size(), nullptr);
    current_ = 1;
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (toggles_[i]->IsOn()) {
            current_ = int(i) + 1;
            break;
        }
    }
    connections_.clear();
    for (size_t i = 0; i < toggles_.size(); ++i) {
        int index = int(i) + 1;
        connections_.push_back(toggles_[i]->onValueChanged.Subscribe([this, index](bool on) {
            if (on && index != current_) SwitchTo(index);
        }));
    }
    if (!toggles_.empty()) SwitchTo(current_);
}

void TabbedScreen::SwitchTo(int index) {
    if (index < 1 || size_t(index) > toggles_.size()) {
        throw std::out_of_range("tabbed screen " + toggleRoot_.Path() + ": no tab " + std::to_string(index));
    }
    // Set before the toggle is turned on below: the handler from Init then finds index == current_
    // and does not enter SwitchTo again.
    current_ = index;
    TabPage*& tab = pages_[size_t(index - 1)];
    if (!tab) {
        std::unique_ptr<host::Node> object = templates_.Instantiate(addresses_[size_t(index - 1)]);
        auto* made = object->GetComponent<TabPage>();
        if (!made) throw std::runtime_error("tab template " + addresses_[size_t(index - 1)] + " has no tab page component");
        host::Node& placed = PageManager::SetParent(std::move(object), content_);
        placed.SetAsFirstSibling();
        // A new page is closed once after Init, so ApplyInfo opens it from the same state as a
        // page that was visited before.
        made->Init();
        made->Close();
        tab = made;
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i] && int(i) + 1 != index) pages_[i]->Close();
    }
    tab->ApplyInfo();
    toggles_[size_t(index - 1)]->SetIsOn(true);
}

TabPage* TabbedScreen::PageOf(int index) const {
    if (index < 1 || size_t(index) > pages_.size()) return nullptr;
    return pages_[size_t(index - 1)];
}

// Before Init current_ is 0, for which PageOf gives null, so the call does nothing.
void TabbedScreen::PanelBacked() {
    if (TabPage* tab = PageOf(current_)) tab->PanelBacked();
}

}  // namespace mg
