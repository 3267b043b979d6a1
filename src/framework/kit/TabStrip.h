// The row of tabs under a screen's title: one tab per label, made from the strip's hidden
// sample tab, laid out side by side over the strip's width. Exactly one is on; the chosen tab
// is raised and brighter. A tap on another tab changes the choice and tells the listeners.
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <string>
#include <vector>

namespace host {
class Node;
}

namespace mg {

class TabStrip final : public host::Component {
public:
    std::string sample = "Tab";  // the sample tab (a child with an Image, a Button and "Label")
    host::Color onColor{1.0f, 0.82f, 0.38f, 1.0f};
    host::Color offColor{0.62f, 0.52f, 0.42f, 1.0f};
    host::Color onTextColor{0.23f, 0.14f, 0.08f, 1.0f};
    host::Color offTextColor{0.93f, 0.88f, 0.80f, 1.0f};
    float raise = 8.0f;  // how far the chosen tab stands up
    float gap = 8.0f;
    // The chosen tab's index (0-based), after it changed by a tap or Select.
    host::Signal<int> onChanged;

    std::string_view TypeName() const override { return "TabStrip"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;
    void OnDestroy() override { clicks_.clear(); }

    // Makes one tab per label, named "Tab1", "Tab2"... and turns the first one on (without
    // telling the listeners).
    void SetTabs(const std::vector<std::string>& labels);
    // Turns tab `index` on; an index out of range changes nothing.
    void Select(int index, bool notify = true);
    int Current() const { return current_; }
    size_t TabCount() const { return tabs_.size(); }
    host::Node* TabAt(int index) const;

private:
    void ShowChoice();
    host::Node* sample_ = nullptr;
    std::vector<host::Node*> tabs_;
    std::vector<host::Subscription> clicks_;
    int current_ = -1;
};

}  // namespace mg
