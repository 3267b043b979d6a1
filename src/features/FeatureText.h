// Filling the placeholders of the localization table's texts ("{0}不足").
#pragma once

#include <string>
#include <string_view>

namespace mg {

// `text` with every "{0}" replaced by `arg0`.
std::string FormatText(std::string_view text, std::string_view arg0);

}  // namespace mg
