// One badge of the red-dot tree on a screen: carries the tree's id and shows what waits behind
// it on the kit's badge of the same node (a red dot, with the count). Screens collect their
// RedDotInfo components and recount them all with RedDotHelper::CheckAll.
#pragma once

#include "host/ui/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace mg {

class RedDotInfo final : public host::Component {
public:
    static constexpr std::string_view kTypeName = "RedDotInfo";
    std::string_view TypeName() const override { return kTypeName; }
    std::unique_ptr<host::Component> Clone() const override;

    int32_t Id = 0;  // a row of reddot_tbreddotconfig

    // Shows the badge when `count` things wait, with the number; hides it at 0.
    void Show(int count);
    int Shown() const { return shown_; }

private:
    int shown_ = 0;
};

}  // namespace mg
