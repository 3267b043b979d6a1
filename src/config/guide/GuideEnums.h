// Enumerations of the guide module. Documents carry their integer values; a value that names
// no member still loads and is kept as that integer.
#pragma once

namespace cfg::guide {

// Which table a guide step's id names: the operations or the dialogue lines.
enum class GuideType { Operation = 0, Dialogue = 1 };

}  // namespace cfg::guide
