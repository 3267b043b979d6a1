// The marker a tutorial step points at: a stable name on every screen element a guide may
// highlight, plus, on list rows, the row's identity and index so that a step can pick one row
// of a list ("the industry with id 3", "the second row").
#pragma once

#include "host/ui/Component.h"

#include <cstdint>
#include <string>

namespace host {
class Node;
}

namespace mg {

class GuideNodeInfo final : public host::Component {
public:
    std::string Name;
    std::string SubIdentity;
    int32_t IndexInList = -1;  // -1 when the element is not in a list

    std::string_view TypeName() const override { return "GuideNodeInfo"; }
    std::unique_ptr<host::Component> Clone() const override;

    // Stamps every marker under `root` (itself and inactive children included) with the row's
    // identity and index; list rows call it each time they are filled.
    static void SetGuideNodeInfo(host::Node& root, const std::string& subIdentity, int32_t indexInList);
    // The marker a guide step names, among the active ones under `root`: with neither an
    // identity nor an index (index below 0) any marker of that name, else the one whose
    // identity or index matches. The last one found wins; an empty name finds nothing.
    static GuideNodeInfo* Find(host::Node& root, const std::string& name, const std::string& subIdentity,
                               int32_t indexInList);
};

}  // namespace mg
