/*
 * Guide markers get their name from the template and their row data from stamping, which
 * overwrites whatever an earlier row left behind. Lookup walks the tree anew at each call and
 * keeps no index, so recycled rows need no bookkeeping.
 */
#include "framework/kit/GuideNodeInfo.h"

#include "host/ui/Node.h"

namespace mg {

std::unique_ptr<host::Component> GuideNodeInfo::Clone() const {
    auto copy = std::make_unique<GuideNodeInfo>();
    copy->Name = Name;
    copy->SubIdentity = SubIdentity;
    copy->IndexInList = IndexInList;
    return copy;
}

void GuideNodeInfo::SetGuideNodeInfo(host::Node& root, const std::string& subIdentity, int32_t indexInList) {
    for (GuideNodeInfo* marker : root.GetComponentsInChildren<GuideNodeInfo>(true)) {
        marker->SubIdentity = subIdentity;
        marker->IndexInList = indexInList;
    }
}

GuideNodeInfo* GuideNodeInfo::Find(host::Node& root, const std::string& name, const std::string& subIdentity,
                                   int32_t indexInList) {
    if (name.empty()) return nullptr;
    GuideNodeInfo* found = nullptr;
    for (GuideNodeInfo* marker : root.GetComponentsInChildren<GuideNodeInfo>(false)) {
        if (marker->Name != name) continue;
        bool any = subIdentity.empty() && indexInList < 0;
        // Identity and index are alternatives: "3" with index 1 also accepts a marker stamped "7"
        // at index 1. A criterion left out matches nothing, not even a marker's own empty identity
        // or -1.
        bool sameIdentity = !subIdentity.empty() && subIdentity == marker->SubIdentity;
        bool sameIndex = indexInList >= 0 && indexInList == marker->IndexInList;
        if (any || sameIdentity || sameIndex) found = marker;
    }
    return found;
}

}  // namespace mg
