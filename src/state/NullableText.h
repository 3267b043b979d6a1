// Text members of the player's records may be absent (a name never given, an icon never
// copied); the save file writes such a member as null and reads null back as absent.
#pragma once

#include <optional>
#include <string>

namespace mg {

using NullableText = std::optional<std::string>;

}  // namespace mg
