// Breaks a text into lines that fit a width: at explicit newlines, after spaces, and between
// any two characters of scripts written without spaces (Chinese), keeping closing punctuation
// ("，。！？") on the line it ends. Measuring is left to the caller (the font), so the rules are
// testable without one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Width of a piece of text in pixels.
using MeasureText = std::function<int(std::string_view)>;

// With `maxWidth` 0 or less, only explicit newlines break.
std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const MeasureText& measure);

}  // namespace host
