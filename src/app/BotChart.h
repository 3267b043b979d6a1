// The player bot's chart: the level reached (top panel, linear) and money, diamonds and fame
// (bottom panel, log scale) over game time, with axes, ticks and a legend, drawn with the
// software renderer and saved as PNG.
#pragma once

#include "app/BotRecord.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mg::app {

// `levels` is the campaign's level ids in order (a level's height is its place there); `font`
// a TrueType font with Chinese. Throws std::runtime_error when the PNG cannot be written.
void DrawBotChart(const std::vector<TimelineRow>& rows, const std::vector<int32_t>& levels,
                  const std::filesystem::path& font, const std::filesystem::path& out);

}  // namespace mg::app
