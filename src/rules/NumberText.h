// Amounts in log lines and on-screen data as the player reads them: shortest form, no
// trailing ".0" ("500", "2.5", "-3").
#pragma once

#include <string>

namespace mg {

std::string NumberText(double num);

}  // namespace mg
