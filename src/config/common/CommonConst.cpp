/*
 * Loads the single row of game-wide constants. Each column must be present, because a missing one
 * throws rather than leaving its default 0.
 */
#include "config/common/CommonConst.h"

namespace cfg::common {

std::unique_ptr<CommonConst> CommonConst::Deserialize(const Json& json) {
    auto row = std::make_unique<CommonConst>();
    row->OfferRefreshTime = json.Int("OfferRefreshTime");
    row->TradeRefreshTime = json.Int("TradeRefreshTime");
    row->DisplaySlotNum = json.Int("DisplaySlotNum");
    row->FreeOfferRefreshMax = json.Int("FreeOfferRefreshMax");
    return row;
}

}  // namespace cfg::common
