/*
 * Builds mice from the grade bounds in the mouse constants and raises them level by level. A star
 * grade is first turned into a list index by StarIndex, which throws on a grade the list does not
 * cover. A new mouse stores its base and growth, and LevelUp computes each value from those stored
 * numbers instead of adding to the last value. The factory itself holds only references to the
 * tables and the random source, so both must outlive it.
 */
#include "rules/MouseFactory.h"

#include "config/Tables.h"
#include "host/Random.h"
#include "rules/MathTools.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace mg {

namespace {

// NewMouse rolls in the order of this array; reordering it changes which roll lands on which
// attribute.
constexpr cfg::mouse::MouseProperty kFightingAttributes[] = {
    cfg::mouse::MouseProperty::Conflict, cfg::mouse::MouseProperty::Occlusal, cfg::mouse::MouseProperty::Claw,
    cfg::mouse::MouseProperty::Physique};

// The show attribute is one of the five headquarters attributes, Force (1) to Charm (5).
constexpr int kFirstShowAttribute = static_cast<int>(cfg::Property::Force);
constexpr int kLastShowAttribute = static_cast<int>(cfg::Property::Charm);

constexpr int32_t kStarterStar = 3;
constexpr int32_t kStarterValue = 30;
constexpr int32_t kStarterGrow = 5;

Property ShowProperty(const cfg::Tables& tables, cfg::Property id, float num) {
    return Property(id, tables.TbPropertyConfig().Get(id).PropertyBase, num);
}

}  // namespace

size_t MouseFactory::StarIndex(int32_t star, size_t listSize, const char* column) {
    // The star < 1 test comes first because a negative star cast to size_t would become a huge
    // number. Star 3 gives index 2.
    if (star < 1 || static_cast<size_t>(star) > listSize) {
        throw std::out_of_range("mouse_tbmouseconst." + std::string(column) + " has " + std::to_string(listSize) +
                                " entries, none for a mouse of star " + std::to_string(star));
    }
    return static_cast<size_t>(star - 1);
}

MouseBase MouseFactory::NewMouse(int32_t star) const {
    const auto& c = tables_.TbMouseConst();
    const size_t s = StarIndex(star, c.MinBaseProperty().size(), "MinBaseProperty");
    // Every list read below must cover the grade as well.
    StarIndex(star, c.MaxBaseProperty().size(), "MaxBaseProperty");
    // All the lists are checked before the first roll, so a grade that throws takes nothing from
    // the random source.
    StarIndex(star, c.MinGrowProperty().size(), "MinGrowProperty");
    StarIndex(star, c.MaxGrowProperty().size(), "MaxGrowProperty");
    StarIndex(star, c.MinBaseShowProperty().size(), "MinBaseShowProperty");

    MouseBase mouse;
    mouse.Star = star;
    mouse.Level = 1;
    mouse.MatchId = -1;
    mouse.isDisplay = false;
    mouse.isFullLevel = false;
    mouse.isMan = random_.Range(0, 1) == 1;
    mouse.Name = MathTools::GetMouseName(mouse.isMan, random_);

    const auto showId = static_cast<cfg::Property>(random_.Range(kFirstShowAttribute, kLastShowAttribute));
    // The shown base is rolled up to the fighting attributes' upper bound; the separate
    // show upper bound of the table is not used.
    mouse.baseShowP = random_.Range(c.MinBaseShowProperty()[s], c.MaxBaseProperty()[s]);
    mouse.ShowPropety = ShowProperty(tables_, showId, static_cast<float>(mouse.baseShowP));

    for (const auto type : kFightingAttributes) {
        const int32_t base = random_.Range(c.MinBaseProperty()[s], c.MaxBaseProperty()[s]);
        const int32_t grow = random_.Range(c.MinGrowProperty()[s], c.MaxGrowProperty()[s]);
        // The current value starts equal to the base, which is what LevelUp's formula gives for
        // level 1.
        mouse.Propertys.Set(type, mg::MouseProperty(type, base, grow, base));
    }
    // The fixed "0" gives two digits only while kSkinCount stays at 9 or below.
    mouse.imgStr = "mouse_0" + std::to_string(random_.Range(1, kSkinCount));
    return mouse;
}

// Takes no rolls, so making the starter mouse does not shift the sequence a scripted random source
// feeds to NewMouse.
MouseBase MouseFactory::NewStarterMouse() const {
    MouseBase mouse;
    mouse.Star = kStarterStar;
    mouse.Name = std::string("小鼠球");
    mouse.isMan = false;
    mouse.Level = 1;
    mouse.MatchId = -1;
    mouse.isDisplay = false;
    mouse.isFullLevel = false;
    mouse.baseShowP = kStarterValue;
    mouse.ShowPropety = ShowProperty(tables_, cfg::Property::Force, static_cast<float>(kStarterValue));
    for (const auto type : kFightingAttributes) {
        mouse.Propertys.Set(type, mg::MouseProperty(type, kStarterValue, kStarterGrow, kStarterValue));
    }
    mouse.imgStr = std::string("mouse_01");
    return mouse;
}

void MouseFactory::LevelUp(MouseBase& mouse) const {
    const auto& c = tables_.TbMouseConst();
    // Looked up before the mouse is touched, so a throw leaves it at its old level.
    const size_t s = StarIndex(mouse.Star, c.GrowShowProperty().size(), "GrowShowProperty");
    const int32_t before = mouse.Level;
    mouse.Level = before + 1;
    // The old level equals the new level minus one, the number of steps taken so far. With a base
    // of 30 and a growth of 1.5, going from level 3 to 4 gives trunc(4.5 + 30) = 34. Starting from
    // the base each time keeps the truncation from adding up over levels.
    mouse.ShowPropety.num =
        std::trunc(c.GrowShowProperty()[s] * static_cast<float>(before) + static_cast<float>(mouse.baseShowP));
    mouse.isFullLevel = mouse.Level >= c.MaxLevel();
    // Base 30 and growth 5 give 30 + 5 * 3 = 45 at level 4. The level must already be raised here.
    for (auto& [type, property] : mouse.Propertys) property.Value = property.BaseValue + property.GrowValue * (mouse.Level - 1);
}

}  // namespace mg
