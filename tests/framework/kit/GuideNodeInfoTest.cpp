/*
 * Builds a small tree of markers and checks which one a lookup returns for a name, an identity and
 * an index. It then stamps a hidden marker with new values to show that hiding a node affects the
 * lookup but not the stamping.
 */
#include "framework/kit/GuideNodeInfo.h"
#include "host/ui/Node.h"

#include <gtest/gtest.h>

#include <memory>

namespace mg {
namespace {

TEST(GuideNodeInfoTest, AStepFindsItsMarkerByNameIdentityOrIndexAndTheLastOneWins) {
    host::Node root("UGUI");
    auto add = [&root](const char* node, const char* name, const char* sub, int index) -> GuideNodeInfo& {
        auto& marker = root.AddChild(std::make_unique<host::Node>(node)).AddComponent<GuideNodeInfo>();
        marker.Name = name;
        marker.SubIdentity = sub;
        marker.IndexInList = index;
        return marker;
    };
    GuideNodeInfo& first = add("A", "HeadQuartersbtn", "", -1);
    GuideNodeInfo& second = add("B", "HeadQuartersbtn", "", -1);
    GuideNodeInfo& rowOne = add("Row1", "levelRow", "1001", 0);
    GuideNodeInfo& rowTwo = add("Row2", "levelRow", "1002", 1);
    GuideNodeInfo& hidden = add("Row3", "levelRow", "1003", 2);
    hidden.GetNode().SetActive(false);

    struct Case {
        const char* name;
        const char* sub;
        int index;
        GuideNodeInfo* found;
    };
    // A shared name gives the later node, B and not A. The row with identity "1003" exists but is
    // hidden, so the answer is null, as it is for an unknown identity or an empty name.
    for (const Case& c : {Case{"HeadQuartersbtn", "", -1, &second}, Case{"levelRow", "1001", -1, &rowOne},
                          Case{"levelRow", "", 1, &rowTwo}, Case{"levelRow", "1003", -1, nullptr},
                          Case{"levelRow", "9999", 5, nullptr}, Case{"", "", -1, nullptr}}) {
        EXPECT_EQ(GuideNodeInfo::Find(root, c.name, c.sub, c.index), c.found) << c.name << " " << c.sub << " " << c.index;
    }
    (void)first;

    GuideNodeInfo::SetGuideNodeInfo(hidden.GetNode(), "2001", 7);
    EXPECT_EQ(hidden.SubIdentity, "2001") << "hidden markers are stamped too";
    EXPECT_EQ(hidden.IndexInList, 7);
}

}  // namespace
}  // namespace mg
