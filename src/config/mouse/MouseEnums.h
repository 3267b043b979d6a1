// Enumerations of the mouse module. Documents carry their integer values; a value that names
// no member still loads and is kept as that integer.
#pragma once

namespace cfg::mouse {

// The attributes of a fighting mouse; None is the placeholder for "no attribute".
enum class MouseProperty { None = 0, Conflict = 1, Occlusal = 2, Claw = 3, Physique = 4 };

}  // namespace cfg::mouse
