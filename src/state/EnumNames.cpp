// Name tables, indexed by the enumeration value.
#include "state/EnumNames.h"

#include <iterator>

namespace mg {
namespace {

// A name's position is its enumeration value: "Force" at 1, "BaseHp_Soldier1001" at 12, the last
// at 39. A new value needs its name at the same position, or the names after it shift. Parse
// compares the exact spelling, so changing an entry stops text with the old one from being
// recognised.
constexpr std::string_view kPropertyNames[] = {
    "None",
    "Force",
    "Endurance",
    "Command",
    "Business",
    "Charm",
    "ExtraSoldierValue",
    "GoodNumMax",
    "OneGoodMax",
    "OfferFreshValue",
    "OfferCompleteValue",
    "MouseMatchValue",
    "BaseHp_Soldier1001",
    "BaseAtk_Soldier1001",
    "BaseCd_Soldier1001",
    "BaseSoliderNum_Soldier1001",
    "BaseHp_Soldier1002",
    "BaseAtk_Soldier1002",
    "BaseCd_Soldier1002",
    "BaseSoliderNum_Soldier1002",
    "BaseHp_Soldier1003",
    "BaseAtk_Soldier1003",
    "BaseCd_Soldier1003",
    "BaseSoliderNum_Soldier1003",
    "BaseHp_Soldier1004",
    "BaseAtk_Soldier1004",
    "BaseCd_Soldier1004",
    "BaseSoliderNum_Soldier1004",
    "BaseHp_Soldier1005",
    "BaseAtk_Soldier1005",
    "BaseCd_Soldier1005",
    "BaseSoliderNum_Soldier1005",
    "BaseHp_Soldier1006",
    "BaseAtk_Soldier1006",
    "BaseCd_Soldier1006",
    "BaseSoliderNum_Soldier1006",
    "BaseHp_Soldier1007",
    "BaseAtk_Soldier1007",
    "BaseCd_Soldier1007",
    "BaseSoliderNum_Soldier1007",
};
// Catches a missing or extra name against the last enumeration value, 39 + 1 = 40 entries. It does
// not see two names swapped.
static_assert(std::size(kPropertyNames) == static_cast<size_t>(cfg::Property::BaseSoliderNum_Soldier1007) + 1);

constexpr std::string_view kMousePropertyNames[] = {"None", "Conflict", "Occlusal", "Claw", "Physique"};
static_assert(std::size(kMousePropertyNames) == static_cast<size_t>(cfg::mouse::MouseProperty::Physique) + 1);

// N is deduced from the table, so the bound follows its size. A value outside the table, negative
// ones included, gives an empty view; others give a view of a string literal, which stays valid
// for the whole run.
template <typename E, size_t N>
std::string_view NameIn(const std::string_view (&names)[N], E value) {
    const auto i = static_cast<int>(value);
    return i >= 0 && static_cast<size_t>(i) < N ? names[i] : std::string_view();
}

// Searches from the front for an exact, case-sensitive match: in the mouse table "Claw" gives
// value 3, "claw" gives nullopt. E appears only in the result, so callers must name it.
template <typename E, size_t N>
std::optional<E> ParseIn(const std::string_view (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view EnumNames<cfg::Property>::Name(cfg::Property value) { return NameIn(kPropertyNames, value); }

// "None" is a name like the others and parses to value 0, which differs from the nullopt of an
// unknown name.
std::optional<cfg::Property> EnumNames<cfg::Property>::Parse(std::string_view name) {
    return ParseIn<cfg::Property>(kPropertyNames, name);
}

std::string_view EnumNames<cfg::mouse::MouseProperty>::Name(cfg::mouse::MouseProperty value) {
    return NameIn(kMousePropertyNames, value);
}

std::optional<cfg::mouse::MouseProperty> EnumNames<cfg::mouse::MouseProperty>::Parse(std::string_view name) {
    return ParseIn<cfg::mouse::MouseProperty>(kMousePropertyNames, name);
}

}  // namespace mg
