// What the free-gift pop-up shows, without its widgets: where gift codes are redeemed and what
// each of this build's campaigns gives ("新手礼包：钻石 ×100"), from the gift-code settings and
// the item table. Both of its buttons only close it.
#pragma once

#include "host/net/GiftCodeSettings.h"

#include <functional>
#include <string>

namespace cfg {
class Tables;
}

namespace mg {

class FreeGiftPopModel {
public:
    // `close` closes the pop-up's page.
    FreeGiftPopModel(const host::GiftCodeSettings& gifts, const cfg::Tables& tables, std::function<void()> close);

    // The lead line, then one line per campaign.
    std::string Text() const;
    // One campaign's line: its name and its rewards, named from the item table.
    std::string CampaignLine(const host::GiftCodeSettings::Activity& activity) const;

    void BackClick();

private:
    const host::GiftCodeSettings& gifts_;
    const cfg::Tables& tables_;
    std::function<void()> close_;
};

}  // namespace mg
