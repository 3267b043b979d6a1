// The sign-in state the start screen follows: signed in and allowed to play now, not (yet)
// signed in, or barred for now by the play-time rules for minors.
#pragma once

#include <cstdint>

namespace mg {

enum class AntiAddictionStatus : int32_t { Logined = 0, NotLogin = 1, CantLogin = 2 };

}  // namespace mg
