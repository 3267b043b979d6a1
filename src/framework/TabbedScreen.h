// The tab pattern of the headquarters, business, warehouse, mouse and campaign screens: a
// group of toggles picks which tab page fills a content area. Tab pages are made from their
// templates on first use, live and die with their screen, and never go on the page stacks.
#pragma once

#include "framework/Page.h"
#include "host/Event.h"

#include <string>
#include <vector>

namespace host {
class Node;
class TemplateLibrary;
class Toggle;
}  // namespace host

namespace mg {

// A tab page (the classes ending in RootCpt): ApplyInfo shows and fills it.
class TabPage : public Page {
public:
    std::string_view TypeName() const override { return "TabPage"; }
    virtual void ApplyInfo() { Open(); }
};

class TabbedScreen {
public:
    // `toggleRoot`'s children carry the toggles (tab 1, 2, 3 ... in child order);
    // `tabAddresses[i - 1]` is the template of tab i ("UI/HeadQuartersTrainingRoot").
    TabbedScreen(host::TemplateLibrary& templates, host::Node& toggleRoot, host::Node& content,
                 std::vector<std::string> tabAddresses);

    // Numbers the toggles, takes the one that is on as the current tab (the first when none
    // is), listens to them and switches to the current tab.
    void Init();
    // Shows tab `index` (1-based), making its page on first use, and hides the others.
    void SwitchTo(int index);
    int Current() const { return current_; }
    // The page of tab `index`, or none while it has not been made.
    TabPage* PageOf(int index) const;
    size_t TabCount() const { return toggles_.size(); }
    // For the screen's PanelBacked: passes it on to the current tab's page.
    void PanelBacked();

private:
    host::TemplateLibrary& templates_;
    host::Node& toggleRoot_;
    host::Node& content_;
    std::vector<std::string> addresses_;
    std::vector<host::Toggle*> toggles_;
    std::vector<TabPage*> pages_;
    std::vector<host::Subscription> connections_;
    int current_ = 0;
};

}  // namespace mg
