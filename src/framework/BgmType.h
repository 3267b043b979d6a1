// The music tracks; Max is their count (playing it does nothing).
#pragma once

#include <cstdint>

namespace mg {

enum class BgmType : int32_t { None = 0, Login = 1, Main = 2, Max = 3 };

}  // namespace mg
