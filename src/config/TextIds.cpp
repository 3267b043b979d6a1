/*
 * Keeps one constant list that pairs each fixed text id with a description of its use, which
 * CheckTextIds walks to find ids without a localization row.
 */
#include "config/TextIds.h"

namespace cfg {

const std::vector<UsedTextId>& UsedTextIds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<UsedTextId> ids = {
        {TextId::NotEnoughItem, "tip: not enough of a cost item (mouse level-up, adoption, ten draws, shop)"},
        {TextId::DrawCostVideoOffer, "confirm: a single draw's cost item is short, offer a video draw"},
        {TextId::BusinessRule, "rule pop-up: how industries unlock, pay and level up"},
        {TextId::MarketRule, "rule pop-up: how goods prices move and what limits buying"},
    };
    return ids;
}

}  // namespace cfg
