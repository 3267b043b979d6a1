// What the item detail pop-up shows and does, without its widgets: the item's name, grade,
// category, amount held and description, and for an item a player uses by hand the use action
// with how many can be used at once; a refusal tips why and changes nothing.
#pragma once

#include <cstdint>
#include <string>

namespace mg {

class MainManager;

class ItemDetailModel {
public:
    ItemDetailModel(MainManager& main, int32_t itemId);

    int32_t Id() const { return id_; }
    const std::string& Name() const;
    const std::string& Desc() const;
    // "品质：史诗" from the grade table ("" when the grade has no row), and its colour text.
    std::string QualityText() const;
    std::string QualityColor() const;
    // The category's display name ("货币").
    std::string TypeText() const;
    double Held() const;
    // "拥有 12.3K".
    std::string HeldText() const;
    // Whether the item is one a player uses from the warehouse (it may still be short).
    bool Usable() const;
    // The most units one use takes: all held for a random item (capped at kMostAtOnce), one
    // for an unlock item; 0 when none is held or the item is not usable.
    int64_t MostUsable() const;
    // Uses `count` units. On success a random item's contents show in the reward pop-up; a
    // refusal (not usable, too few held, industry already open) tips why. The pop-up lists each
    // item once with its total.
    bool Use(int64_t count);

    static constexpr int64_t kMostAtOnce = 999;

private:
    MainManager& main_;
    int32_t id_;
};

}  // namespace mg
