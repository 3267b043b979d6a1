// The fixed text ids of the localization table that the game's code shows, with what each is
// for, so that validation can check every one has a row.
#pragma once

#include <cstdint>
#include <vector>

namespace cfg {

namespace TextId {
// Tip when the player holds too little of a cost item; {0} is the item's name.
inline constexpr int32_t NotEnoughItem = 69;
// Confirm text offering a video draw when a draw's cost item is short; {0} is the item's name.
inline constexpr int32_t DrawCostVideoOffer = 77;
// The rules of the business screen's industries and of its goods market (the "?" buttons).
inline constexpr int32_t BusinessRule = 601;
inline constexpr int32_t MarketRule = 602;
}  // namespace TextId

struct UsedTextId {
    int32_t id;
    const char* use;
};
// Every text id the code uses, with what it is for. Screen templates name theirs in their
// LocalizationText components; validation reads those from the templates.
const std::vector<UsedTextId>& UsedTextIds();

}  // namespace cfg
