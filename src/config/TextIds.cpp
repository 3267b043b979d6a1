#include "config/TextIds.h"

namespace cfg {

const std::vector<UsedTextId>& UsedTextIds() {
    static const std::vector<UsedTextId> ids = {
        {TextId::NotEnoughItem, "tip: not enough of a cost item (mouse level-up, adoption, ten draws, shop)"},
        {TextId::DrawCostVideoOffer, "confirm: a single draw's cost item is short, offer a video draw"},
    };
    return ids;
}

}  // namespace cfg
