// What the mouse roster, the mouse detail pop-up and the display tab show and do, without
// their widgets: each mouse's grade, name, level and attributes, the food a level-up costs,
// releasing, and the display slots with the team bonus the displayed mice give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg {

class MainManager;
struct MouseBase;

class MouseRosterModel {
public:
    static constexpr size_t kAttributes = 4;  // 搏斗, 咬合, 利爪, 体魄

    struct MouseRow {
        int32_t id = 0;
        int32_t star = 0;
        std::string name;
        bool isMan = false;
        int32_t level = 0;
        int32_t maxLevel = 0;
        std::array<int32_t, kAttributes> values{};
        std::array<int32_t, kAttributes> grows{};
        std::string skin;      // imgStr, "mouse_01" … "mouse_09"
        std::string showText;  // the team attribute it adds on display: "武力 +30"
        bool displayed = false;
        int32_t matchIndex = -1;  // the competition slot it is entered in, -1 for none
    };
    // What the next level costs: none at the top level.
    struct LevelCost {
        int32_t itemId = 0;
        std::string itemName;
        double num = 0.0;
        double held = 0.0;
    };
    struct DisplaySlot {
        int index = 0;
        std::optional<MouseRow> mouse;  // none: an empty slot
    };

    explicit MouseRosterModel(MainManager& main) : main_(main) {}

    // Every mouse: the displayed first, then the higher grades and levels, then the older.
    std::vector<MouseRow> Rows() const;
    std::optional<MouseRow> Row(int32_t id) const;
    // The attribute names in roster order ("搏斗" …) from the mouse attribute table.
    std::array<std::string, kAttributes> AttributeNames() const;

    std::optional<LevelCost> NextLevelCost(int32_t id) const;
    // Pays the food and levels the mouse up; false (the rules tip why) when short or at the top.
    bool LevelUp(int32_t id);
    // Why the mouse may not be released now ("" when it may): a mouse in a competition would
    // leave its slot short while it runs and its doubling chance counting a mouse that is gone.
    std::string ReleaseRefusal(int32_t id) const;
    std::string ReleaseQuestion(int32_t id) const;
    // Releases the mouse; false with a tip when ReleaseRefusal says no.
    bool Release(int32_t id);

    // The display slots (item 10004), filled in display order.
    std::vector<DisplaySlot> DisplaySlots() const;
    int FreeDisplaySlots() const;
    // Puts the mouse on display in the first free slot; false with a tip when every slot is taken.
    bool Place(int32_t id);
    // Puts `id` on display in place of the displayed `swapId`.
    void Swap(int32_t id, int32_t swapId);
    void TakeOff(int index);
    // The team bonus of the displayed mice as the rules summed it: "武力 +30" per attribute.
    std::vector<std::string> BonusTexts() const;

    // The row of any mouse, owned or a training candidate.
    MouseRow RowOf(const MouseBase& mouse) const;

private:
    std::string PropertyText(int propertyId, float num) const;

    MainManager& main_;
};

}  // namespace mg
