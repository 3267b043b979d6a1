// The common reward pop-up: after a payout it lists what was granted, an item a line with its
// name and amount, until the player closes it.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "state/ItemBase.h"

#include <vector>

namespace host {
class Text;
}

namespace mg {

class CommonRewardPopCpt final : public PageClass<CommonRewardPopCpt> {
public:
    static constexpr std::string_view kTypeName = "CommonRewardPopCpt";
    // Takes its list text ("Window/List") and its close button ("Window/Close").
    void Init() override;
    // Shows `items`: "金币 ×1.2K", one a line, named from the item table. Items of a payout
    // that comes while the list is shown are added to it.
    void ApplyInfo(const std::vector<ItemBase>& items);

    const std::vector<ItemBase>& Items() const { return items_; }

private:
    host::Text* list_ = nullptr;
    std::vector<ItemBase> items_;
    host::Subscription close_;
};

}  // namespace mg
