// What the shop pop-up shows and does, without its widgets: the day's slots as rows (goods,
// price in an item or a video, purchases left, sold out), buying a slot and the time left
// until the slots are rolled anew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

class MainManager;
class ShopManager;

struct ShopRow {
    int32_t id = 0;  // the shop row
    int32_t itemId = 0;
    int32_t itemNum = 0;
    std::string name;         // the goods' item name
    bool video = false;       // paid by watching a rewarded video
    int32_t costItemId = 0;   // the price, for goods paid with an item
    int32_t costItemNum = 0;
    int32_t left = 0;         // purchases left today
    int32_t limit = 0;
    bool soldOut = false;
};

class ShopPopModel {
public:
    ShopPopModel(MainManager& main, ShopManager& shop);

    // The day's slots in table order; none before the first roll.
    std::vector<ShopRow> Rows() const;
    // Buys slot `id` once through the shop's rules (price, video, limit and tips are theirs).
    void Buy(int32_t id);
    // Seconds until the next roll at 05:00 local time.
    int64_t SecondsToRoll() const;

private:
    MainManager& main_;
    ShopManager& shop_;
};

}  // namespace mg
