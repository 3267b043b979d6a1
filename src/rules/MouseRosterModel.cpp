/*
 * Turns the player's mouse records into plain rows for the screen and passes the player's actions
 * on to the manager. RowOf does the conversion for the list, single-mouse and display-slot reads,
 * and its rows are copies, so fetch them again after an action. Actions that change something call
 * one manager operation and then request a save; releasing and placing first check whether they
 * are allowed and show a tip when they are not. The class keeps nothing but the manager reference,
 * so each answer reflects the player data at the moment of the call.
 */
#include "rules/MouseRosterModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"
#include "rules/NumberText.h"

#include <algorithm>
#include <cmath>

namespace mg {

namespace {
using cfg::mouse::MouseProperty;
// Position i here decides what values[i], grows[i] and AttributeNames()[i] stand for. All three
// are filled through this array, so a change of order moves them together.
constexpr std::array<MouseProperty, MouseRosterModel::kAttributes> kOrder{
    MouseProperty::Conflict, MouseProperty::Occlusal, MouseProperty::Claw, MouseProperty::Physique};
}  // namespace

MouseRosterModel::MouseRow MouseRosterModel::RowOf(const MouseBase& mouse) const {
    MouseRow row;
    row.id = mouse.Id;
    row.star = mouse.Star;
    row.name = mouse.Name.value_or("");
    row.isMan = mouse.isMan;
    row.level = mouse.Level;
    // The cap comes from the shared constants table, so it is the same for every mouse whatever
    // its star.
    row.maxLevel = main_.Tables().TbMouseConst().MaxLevel();
    for (size_t i = 0; i < kAttributes; ++i) {
        // The mg:: qualifier is needed because the config enum imported above has the same name.
        // An attribute the mouse lacks leaves its value and growth at 0.
        if (const mg::MouseProperty* p = mouse.Propertys.Find(kOrder[i])) {
            row.values[i] = p->Value;
            row.grows[i] = p->GrowValue;
        }
    }
    row.skin = mouse.imgStr.value_or("");
    row.showText = PropertyText(static_cast<int>(mouse.ShowPropety.id), mouse.ShowPropety.num);
    row.displayed = mouse.isDisplay;
    row.matchIndex = mouse.MatchId;
    return row;
}

std::string MouseRosterModel::PropertyText(int propertyId, float num) const {
    const auto id = static_cast<cfg::Property>(propertyId);
    // A property without a table row still gets a readable label made from its number, so 7
    // becomes "属性7".
    const auto* row = main_.Tables().TbPropertyConfig().GetOrDefault(id);
    const std::string name = row ? row->Name : "属性" + std::to_string(propertyId);
    // The fraction is dropped, not rounded: 30.9 reads "+30".
    return name + " +" + NumberText(std::trunc(num));
}

std::vector<MouseRosterModel::MouseRow> MouseRosterModel::Rows() const {
    std::vector<MouseRow> rows;
    rows.reserve(main_.Player().MouseList.size());
    for (const auto& [id, mouse] : main_.Player().MouseList) rows.push_back(RowOf(mouse));
    // Display status outweighs everything else, so a displayed 1-star mouse comes before a 5-star
    // one that is not displayed. The id breaks the last tie and keeps the order steady between
    // calls.
    std::stable_sort(rows.begin(), rows.end(), [](const MouseRow& a, const MouseRow& b) {
        if (a.displayed != b.displayed) return a.displayed;
        if (a.star != b.star) return a.star > b.star;
        if (a.level != b.level) return a.level > b.level;
        return a.id < b.id;
    });
    return rows;
}

std::optional<MouseRosterModel::MouseRow> MouseRosterModel::Row(int32_t id) const {
    const MouseBase* mouse = main_.Player().MouseList.Find(id);
    if (!mouse) return std::nullopt;
    return RowOf(*mouse);
}

std::array<std::string, MouseRosterModel::kAttributes> MouseRosterModel::AttributeNames() const {
    std::array<std::string, kAttributes> names;
    for (size_t i = 0; i < kAttributes; ++i) {
        const auto* row = main_.Tables().TbMousePropertyConfig().GetOrDefault(kOrder[i]);
        // The fallback counts from 1, so a missing row for the first attribute gives "属性1".
        names[i] = row ? row->Name : "属性" + std::to_string(i + 1);
    }
    return names;
}

std::optional<MouseRosterModel::LevelCost> MouseRosterModel::NextLevelCost(int32_t id) const {
    const MouseBase* mouse = main_.Player().MouseList.Find(id);
    const auto& table = main_.Tables().TbMouseConst();
    // None covers a missing mouse, one at the cap and a level below 1, which would otherwise index
    // before the start of the cost list.
    if (!mouse || mouse->Level >= table.MaxLevel() || mouse->Level < 1) return std::nullopt;
    const auto& costs = table.LevelUpCostItems();
    // The cost list may be shorter than the level cap suggests. With 10 entries, level 10 still
    // reads entry 9, while level 11 has no price and gives none.
    if (static_cast<size_t>(mouse->Level) > costs.size()) return std::nullopt;
    // The entry at Level - 1 pays for the step from Level to Level + 1: a level 1 mouse reads
    // entry 0.
    const auto& pair = *costs[static_cast<size_t>(mouse->Level - 1)];
    LevelCost cost;
    cost.itemId = pair.Id;
    const auto* item = main_.Tables().TbItemConfig().GetOrDefault(pair.Id);
    cost.itemName = item ? item->Name : std::to_string(pair.Id);
    cost.num = pair.Num;
    cost.held = main_.ItemNum(pair.Id);
    return cost;
}

bool MouseRosterModel::LevelUp(int32_t id) {
    // A refused level-up changes nothing worth saving, so the save follows success only.
    if (!main_.AddMouseLevel(id)) return false;
    main_.RequestSave();
    return true;
}

std::string MouseRosterModel::ReleaseRefusal(int32_t id) const {
    const MouseBase* mouse = main_.Player().MouseList.Find(id);
    if (!mouse) return "这只斗鼠已经不在了";
    // Slot 0 is a real competition slot, so the test is >= 0 and not > 0.
    if (mouse->MatchId >= 0) return "参赛中的斗鼠不能放生";
    return "";
}

std::string MouseRosterModel::ReleaseQuestion(int32_t id) const {
    const MouseBase* mouse = main_.Player().MouseList.Find(id);
    if (!mouse) return "";
    std::string text = "确定放生" + mouse->Name.value_or("") + "（" + std::to_string(mouse->Star) + "星 Lv." +
                       std::to_string(mouse->Level) + "）吗？放生后无法找回。";
    if (mouse->isDisplay) text += "\n它正在展示，放生后队伍加成会减少。";
    return text;
}

bool MouseRosterModel::Release(int32_t id) {
    // The refusal is worked out again at the moment of release, since the mouse may have entered a
    // competition after the question was shown.
    const std::string refusal = ReleaseRefusal(id);
    if (!refusal.empty()) {
        main_.Presenter().ShowTip(refusal);
        return false;
    }
    main_.DeleteMouse(id);
    main_.RequestSave();
    return true;
}

std::vector<MouseRosterModel::DisplaySlot> MouseRosterModel::DisplaySlots() const {
    const auto& shown = main_.Player().MouseDisplayList;
    // The larger count wins so that no displayed mouse is hidden: with 2 slots owned and 3 mice on
    // display, 3 rows come back.
    const int slots = std::max(static_cast<int>(main_.ItemNum(ids::kDisplaySlot)), static_cast<int>(shown.size()));
    std::vector<DisplaySlot> out(static_cast<size_t>(std::max(slots, 0)));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].index = static_cast<int>(i);
        // Row gives none for an id that is no longer in the roster, and the slot then shows as
        // empty.
        if (i < shown.size()) out[i].mouse = Row(shown[i]);
    }
    return out;
}

int MouseRosterModel::FreeDisplaySlots() const {
    // More mice on display than slots would give a negative count, so it stops at 0.
    return std::max(0, static_cast<int>(main_.ItemNum(ids::kDisplaySlot)) - static_cast<int>(main_.Player().MouseDisplayList.size()));
}

bool MouseRosterModel::Place(int32_t id) {
    // With no room left the player is told to choose a mouse to replace, which is what Swap
    // handles.
    if (FreeDisplaySlots() <= 0) {
        main_.Presenter().ShowTip("展示位已满，先选一个展示位替换");
        return false;
    }
    main_.AddMouseDisplay(id);
    main_.RequestSave();
    return true;
}

void MouseRosterModel::Swap(int32_t id, int32_t swapId) {
    main_.SwapMouseDisplay(id, swapId);
    main_.RequestSave();
}

void MouseRosterModel::TakeOff(int index) {
    main_.RemoveMouseDisplay(index);
    main_.RequestSave();
}

std::vector<std::string> MouseRosterModel::BonusTexts() const {
    std::vector<std::string> out;
    for (const auto& [id, p] : main_.Player().MouseProperty) {
        // Attributes whose sum is zero get no line, so the list may be empty.
        if (p.num != 0.0f) out.push_back(PropertyText(static_cast<int>(id), p.num));
    }
    return out;
}

}  // namespace mg
