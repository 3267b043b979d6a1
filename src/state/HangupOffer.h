// An offline pay-out offered by the hang-up pop-up and not yet collected. It is kept in a small
// file beside the save ("HangupOffer.json", see HangupOfferFile) until it is collected, so
// closing the game with the pop-up open offers it again on the next start.
#pragma once

#include "state/NullableText.h"

#include <cstdint>
#include <vector>

namespace mg {

struct HangupOffer {
    int32_t minutes = 0;  // whole minutes away, as the pop-up shows them
    double money = 0.0;
    NullableText stamp;  // the player's Time once the absence was measured

    template <typename V>
    void Visit(V& v) {
        v("minutes", minutes);
        v("money", money);
        v("stamp", stamp);
    }
    bool operator==(const HangupOffer&) const = default;
};

struct HangupOfferList {
    std::vector<HangupOffer> offers;

    template <typename V>
    void Visit(V& v) {
        v("offers", offers);
    }
};

}  // namespace mg
