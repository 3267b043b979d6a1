// The table rows the game's code names by id: the currencies and other fixed items, the first
// soldier kind, the souvenir of the first draw, the first pool, the levels that open features,
// the competitions open from the start, the training slots, the daily income task and the
// main panel's guide. Code uses these names instead of bare numbers, and validation checks
// that the bundled tables have every one of these rows.
#pragma once

#include <cstdint>

namespace ids {

// Items.
inline constexpr int32_t kMoney = 10001;        // 金币
inline constexpr int32_t kDiamond = 10002;      // 钻石
inline constexpr int32_t kFame = 10003;         // 声望
inline constexpr int32_t kDisplaySlot = 10004;  // 展示位: counts the mouse display slots
inline constexpr int32_t kAdSkipCard = 10009;   // 免广告特权卡: every rewarded video succeeds unplayed

// Soldier kinds 1001…1007; the first is the street thug every new player starts with.
inline constexpr int32_t kFirstSoldier = 1001;
inline constexpr int32_t kLastSoldier = 1007;

// The souvenir the first draw of the first pool always gives.
inline constexpr int32_t kFirstDrawCollection = 1003;
// The pool open from the start; it unlocks the next.
inline constexpr int32_t kFirstPool = 1;

// Levels of chapter 1: the first level, the one that opens the treasure (draws) and the one
// that opens the mice.
inline constexpr int32_t kFirstLevel = 1001;
inline constexpr int32_t kDrawUnlockLevel = 1005;
inline constexpr int32_t kMouseUnlockLevel = 1010;

// Competitions 1…4 are open from the start.
inline constexpr int32_t kFirstOpenMatch = 1;
inline constexpr int32_t kLastOpenMatch = 4;
// Training slots: 1 is free, 2 is refilled by videos.
inline constexpr int32_t kFreeTrainSlot = 1;
inline constexpr int32_t kVideoTrainSlot = 2;

// The daily task that counts industry income.
inline constexpr int32_t kIncomeDayTask = 2;
// The guide of the main panel, due on a new game.
inline constexpr int32_t kMainPanelGuide = 1;

}  // namespace ids
