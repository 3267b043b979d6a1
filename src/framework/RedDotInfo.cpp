/*
 * Negative counts are stored as 0; a node without a Badge component is switched on or off as a
 * whole, so the number stays unseen.
 */
#include "framework/RedDotInfo.h"

#include "framework/kit/Badge.h"
#include "host/ui/Node.h"

namespace mg {

std::unique_ptr<host::Component> RedDotInfo::Clone() const {
    auto copy = std::make_unique<RedDotInfo>();
    copy->Id = Id;
    return copy;
}

void RedDotInfo::Show(int count) {
    shown_ = count > 0 ? count : 0;
    if (auto* badge = GetNode().GetComponent<Badge>()) {
        badge->Set(shown_ > 0, shown_);
    } else {
        GetNode().SetActive(shown_ > 0);
    }
}

}  // namespace mg
