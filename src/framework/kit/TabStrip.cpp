/*
 * Builds a row of tabs by cloning one hidden sample node per label, and keeps one chosen index
 * that drives how they look. Awake has to run before SetTabs, which clones the sample node found
 * there. Taps and outside callers both go through Select, which repaints the strip and then
 * signals listeners.
 */
#include "framework/kit/TabStrip.h"

#include "framework/kit/KitParts.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"

namespace mg {

std::unique_ptr<host::Component> TabStrip::Clone() const {
    // Only the settings are copied; the new strip has no tabs, subscriptions or listeners, and
    // finds its own sample in Awake.
    auto copy = std::make_unique<TabStrip>();
    copy->sample = sample;
    copy->onColor = onColor;
    copy->offColor = offColor;
    copy->onTextColor = onTextColor;
    copy->offTextColor = offTextColor;
    copy->raise = raise;
    copy->gap = gap;
    return copy;
}

void TabStrip::Awake() {
    sample_ = GetNode().Find(sample);
    if (!sample_) throw std::runtime_error(GetNode().Path() + ": no sample tab \"" + sample + "\"");
    kit::Part<host::Button>(*sample_, "", "button");
    kit::Part<host::Image>(*sample_, "", "image");
    kit::Part<host::Text>(*sample_, "Label", "label text");
    sample_->SetActive(false);
}

void TabStrip::SetTabs(const std::vector<std::string>& labels) {
    clicks_.clear();
    for (host::Node* tab : tabs_) tab->Destroy();
    tabs_.clear();
    const float n = float(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        host::Node& tab = GetNode().AddChild(sample_->Clone());
        tab.SetName("Tab" + std::to_string(i + 1));
        // Each tab gets an equal share of the width: with four labels, i = 1 spans 0.25 to 0.5. An
        // empty list never reaches the division.
        tab.rect.anchorMin = {float(i) / n, 0.0f};
        tab.rect.anchorMax = {float(i + 1) / n, 1.0f};
        tab.rect.pivot = {0.5f, 0.5f};
        tab.rect.sizeDelta = {-gap, 0.0f};
        tab.rect.localPosition = {};
        tab.Find("Label")->GetComponent<host::Text>()->text = labels[i];
        tab.SetActive(true);
        const int index = int(i);
        clicks_.push_back(tab.GetComponent<host::Button>()->onClick.Subscribe([this, index] { Select(index); }));
        tabs_.push_back(&tab);
    }
    // Set directly, since Select(0) would return early when the old choice was already 0, leaving
    // the new tabs unpainted.
    current_ = tabs_.empty() ? -1 : 0;
    ShowChoice();
}

void TabStrip::Select(int index, bool notify) {
    if (index < 0 || index >= int(tabs_.size()) || index == current_) return;
    current_ = index;
    // State and colours are updated before the signal, so a listener that reads Current() sees the
    // new choice.
    ShowChoice();
    if (notify) onChanged.Invoke(index);
}

host::Node* TabStrip::TabAt(int index) const {
    return index >= 0 && index < int(tabs_.size()) ? tabs_[size_t(index)] : nullptr;
}

// Reordering siblings here leaves tabs_ in label order, so indices stay valid.
void TabStrip::ShowChoice() {
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const bool on = int(i) == current_;
        host::Node& tab = *tabs_[i];
        tab.GetComponent<host::Image>()->color = on ? onColor : offColor;
        tab.Find("Label")->GetComponent<host::Text>()->color = on ? onTextColor : offTextColor;
        tab.rect.localPosition.y = on ? raise : 0.0f;
        // The chosen tab draws above its neighbours' edges.
        if (on) tab.SetAsLastSibling();
    }
}

}  // namespace mg
