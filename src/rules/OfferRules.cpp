/*
 * Checks the bounty allowances against two counters in the player's record; each use adds one and
 * nothing here resets them.
 */
#include "rules/OfferRules.h"

#include "config/Tables.h"
#include "rules/MainManager.h"

namespace mg {

bool OfferRules::IsFightFree() const {
    // The limit is a float attribute, so the counter is converted for the comparison: with a limit
    // of 10, counts 0 to 9 are free and 10 is not.
    return static_cast<float>(main_.Player().FreeOfferCompleteValue) < main_.PropertyNum(cfg::Property::OfferCompleteValue);
}

bool OfferRules::UseFreeFight() {
    if (!IsFightFree()) return false;
    main_.Player().FreeOfferCompleteValue += 1;
    return true;
}

bool OfferRules::IsRefreshFree() const {
    return main_.Player().FreeOfferRefreshValue < main_.Tables().TbCommonConst().FreeOfferRefreshMax();
}

bool OfferRules::FreeRefresh() {
    if (!IsRefreshFree()) {
        main_.Presenter().ShowTip("免费刷新已用完！");
        return false;
    }
    main_.Player().FreeOfferRefreshValue += 1;
    main_.BuildOffers();
    main_.Presenter().ShowTip("悬赏已刷新！");
    return true;
}

std::string OfferRules::RefreshText() const {
    return "免费刷新" + std::to_string(main_.Player().FreeOfferRefreshValue) + "/" +
           std::to_string(main_.Tables().TbCommonConst().FreeOfferRefreshMax());
}

}  // namespace mg
