/*
 * Drives the dot and its number, either directly through Set or from a stored condition that
 * Refresh asks.
 */
#include "framework/kit/Badge.h"

#include "host/ui/Node.h"
#include "host/ui/Text.h"

namespace mg {

void Badge::Awake() {
    // The Count node is optional; without it the badge is a dot with no number.
    if (host::Node* count = GetNode().Find("Count")) count_ = count->GetComponent<host::Text>();
}

std::string Badge::CountText(int count) {
    if (count <= 0) return {};
    return count > 99 ? "99+" : std::to_string(count);
}

void Badge::Set(bool shown, int count) {
    if (count_) {
        count_->text = CountText(count);
        count_->GetNode().SetActive(count > 0);
    }
    GetNode().SetActive(shown);
}

void Badge::SetCondition(std::function<int()> count) {
    condition_ = std::move(count);
    Refresh();
}

void Badge::Refresh() {
    // Without a condition, whatever Set last showed stays as it is.
    if (!condition_) return;
    const int count = condition_();
    // A condition that counts 1 is a plain dot.
    Set(count > 0, count > 1 ? count : 0);
}

bool Badge::Shown() const {
    return GetNode().ActiveSelf();
}

}  // namespace mg
