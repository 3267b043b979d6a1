/*
 * Copies the group's three settings and exposes only its alpha to animation; any other property
 * name is refused with false and changes nothing.
 */
#include "host/ui/TransparencyGroup.h"

namespace host {

std::unique_ptr<Component> TransparencyGroup::Clone() const {
    auto copy = std::make_unique<TransparencyGroup>();
    copy->alpha = alpha;
    copy->interactable = interactable;
    copy->blocksRaycasts = blocksRaycasts;
    return copy;
}

bool TransparencyGroup::SetAnimatedValue(std::string_view property, float value) {
    if (property != "alpha") return false;
    alpha = value;
    return true;
}

}  // namespace host
