// The daily shop: one slot per shop row, rolled anew every day from the row's weighted pool,
// bought a limited number of times a day with an item or by watching a rewarded video.
#pragma once

#include <cstdint>

namespace mg {

class RewardedVideo;
class MainManager;
class PlayerData;

class ShopManager {
public:
    ShopManager(MainManager& main, RewardedVideo& video);
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    // At game start: takes the player.
    void Init();
    // Rolls every slot of the day.
    void ResetShop();
    // Buys slot `id` once: pays its price, or plays a video for an advertisement slot.
    void BuyItem(int32_t id);
    // The video purchase of slot `id`; the goods come once the video has been watched.
    void ShopAd(int32_t id);

    PlayerData* player = nullptr;

private:
    // The slot's goods, the reward pop-up and one more purchase counted.
    void Deliver(int32_t id);

    MainManager& main_;
    RewardedVideo& video_;
};

}  // namespace mg
