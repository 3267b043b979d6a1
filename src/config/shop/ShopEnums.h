// Enumerations of the shop module. Documents carry their integer values; a value that names
// no member still loads and is kept as that integer.
#pragma once

namespace cfg::shop {

// How a shop slot's goods are paid: with an item, or by watching a rewarded video.
enum class ShopType { Normal = 1, AD = 2 };

}  // namespace cfg::shop
