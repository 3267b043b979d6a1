// Member names of the enumerations that key the player's attribute dictionaries: the save
// file names such keys ("Force", "Conflict") instead of numbering them.
#pragma once

#include "config/mouse/MouseEnums.h"
#include "config/property/PropertyEnums.h"

#include <concepts>
#include <optional>
#include <string_view>

namespace mg {

// Specialised for each enumeration with names: Name(value) is empty for a value that names
// no member; Parse(name) is empty for an unknown name.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<cfg::Property> {
    static std::string_view Name(cfg::Property value);
    static std::optional<cfg::Property> Parse(std::string_view name);
};

template <>
struct EnumNames<cfg::mouse::MouseProperty> {
    static std::string_view Name(cfg::mouse::MouseProperty value);
    static std::optional<cfg::mouse::MouseProperty> Parse(std::string_view name);
};

template <typename E>
concept NamedEnum = requires(E e, std::string_view s) {
    { EnumNames<E>::Name(e) } -> std::same_as<std::string_view>;
    { EnumNames<E>::Parse(s) } -> std::same_as<std::optional<E>>;
};

}  // namespace mg
