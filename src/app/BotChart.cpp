/*
 * Draws the whole chart in one pass and writes it out as a picture. Scales come first, taken from
 * the rows and the level list; small lambdas then turn seconds, level places and amounts into
 * pixels, and each later step draws through them. Painting order matters, since later strokes
 * cover earlier ones: white ground, titles, grid, axes, series, legend. Rows are expected in time
 * order, because the last one sets the width of the time axis.
 */
#include "app/BotChart.h"

#include "host/render/FontLibrary.h"
#include "host/render/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace mg::app {

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr int kLeft = 90;
constexpr int kRight = 30;
struct Panel {
    int top;
    int bottom;
};
// Pixel rows count downward, so bottom is the larger number; the gap between the panels holds the
// upper time labels and the lower title.
constexpr Panel kLevelPanel{60, 360};
constexpr Panel kMoneyPanel{430, 730};

struct Rgb {
    Uint8 r, g, b;
};
constexpr Rgb kInk{40, 40, 48};
constexpr Rgb kGrid{220, 220, 226};
constexpr Rgb kLevel{70, 110, 220};
constexpr Rgb kMoney{220, 150, 20};
constexpr Rgb kDiamond{40, 170, 200};
constexpr Rgb kFame{200, 60, 90};

class Painter {
public:
    Painter(SDL_Renderer* r, host::FontLibrary& fonts) : r_(r), fonts_(fonts) {}
    void Color(Rgb c) { SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255); }
    void Line(int x0, int y0, int x1, int y1, Rgb c, int width = 1) {
        Color(c);
        // Thickness grows downward only, by repeating the line one pixel lower each time.
        for (int w = 0; w < width; ++w) SDL_RenderDrawLine(r_, x0, y0 + w, x1, y1 + w);
    }
    void Box(int x, int y, int w, int h, Rgb c) {
        Color(c);
        const SDL_Rect rect{x, y, w, h};
        SDL_RenderFillRect(r_, &rect);
    }
    // `align`: 0 left, 1 centre, 2 right of x; y is the text's vertical centre.
    void Text(const std::string& text, int x, int y, int size, Rgb c, int align = 0) {
        // Text that yields no surface, such as an empty string, is skipped and the rest of the
        // chart still gets drawn.
        SDL_Surface* s = TTF_RenderUTF8_Blended(fonts_.Get(size), text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
        if (!s) return;
        SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
        const int left = align == 0 ? x : align == 1 ? x - s->w / 2 : x - s->w;
        const SDL_Rect dst{left, y - s->h / 2, s->w, s->h};
        if (t) SDL_RenderCopy(r_, t, nullptr, &dst);
        SDL_DestroyTexture(t);
        SDL_FreeSurface(s);
    }

private:
    // Borrowed, like the font library: both must outlive the painter.
    SDL_Renderer* r_;
    host::FontLibrary& fonts_;
};

std::string Abbrev(double v) {
    char buf[32];
    const char* suffix = "";
    // Largest step first, so the first match is the right one: 1500 passes T, G and M and becomes
    // "1.5K", while 999 keeps no suffix.
    for (const auto& [step, s] : {std::pair{1e12, "T"}, std::pair{1e9, "G"}, std::pair{1e6, "M"}, std::pair{1e3, "K"}}) {
        if (v >= step) {
            v /= step;
            suffix = s;
            break;
        }
    }
    std::snprintf(buf, sizeof buf, "%g%s", v, suffix);
    return buf;
}

}  // namespace

void DrawBotChart(const std::vector<TimelineRow>& rows, const std::vector<int32_t>& levels,
                  const std::filesystem::path& font, const std::filesystem::path& out) {
    host::FontLibrary fonts(font);
    host::SoftwareCanvas canvas(kWidth, kHeight);
    Painter p(canvas.Renderer(), fonts);
    p.Box(0, 0, kWidth, kHeight, {255, 255, 255});

    // The floor of 60 seconds keeps X from dividing by zero for an empty or very short run.
    const double endSeconds = rows.empty() ? 60.0 : std::max(60.0, rows.back().gameSeconds);
    const bool hours = endSeconds >= 2 * 3600;
    const double unit = hours ? 3600.0 : 60.0;
    const int plotW = kWidth - kLeft - kRight;
    // With 1080 pixels of plot, half the run lands at 90 + 540 = 630.
    auto X = [&](double s) { return kLeft + int(std::lround(s / endSeconds * plotW)); };

    // The level's place in the campaign, from 0 (none won) to the number of levels.
    auto place = [&](int32_t id) {
        const auto it = std::find(levels.begin(), levels.end(), id);
        // Places count from 1, so an id that is not in the list falls to the bottom line.
        return it == levels.end() ? 0.0 : double(it - levels.begin() + 1);
    };
    const double topPlace = std::max(1.0, double(levels.size()));
    auto YLevel = [&](double v) { return kLevelPanel.bottom - int(std::lround(v / topPlace * (kLevelPanel.bottom - kLevelPanel.top))); };

    // Starting at 10 guarantees one full decade; a peak of 25000 has a logarithm of about 4.4,
    // giving 5 decades and a top line of 100K.
    double most = 10;
    for (const TimelineRow& r : rows) most = std::max({most, r.money, r.diamonds, r.fame});
    const int decades = std::max(1, int(std::ceil(std::log10(most))));
    auto YLog = [&](double v) {
        // Amounts below 1 sit on the bottom line with 1 itself, as zero has no finite logarithm.
        const double l = v < 1 ? 0.0 : std::log10(v);
        return kMoneyPanel.bottom - int(std::lround(l / decades * (kMoneyPanel.bottom - kMoneyPanel.top)));
    };

    p.Text("玩家机器人：已通关的关卡数", kLeft, kLevelPanel.top - 30, 22, kInk);
    p.Text("货币（对数刻度）", kLeft, kMoneyPanel.top - 30, 22, kInk);
    // Grids and axes.
    const int levelStep = std::max(1, int(topPlace) / 10);
    for (int v = 0; v <= int(topPlace); v += levelStep) {
        p.Line(kLeft, YLevel(v), kWidth - kRight, YLevel(v), kGrid);
        p.Text(std::to_string(v), kLeft - 8, YLevel(v), 16, kInk, 2);
    }
    for (int d = 0; d <= decades; ++d) {
        p.Line(kLeft, YLog(std::pow(10.0, d)), kWidth - kRight, YLog(std::pow(10.0, d)), kGrid);
        p.Text(Abbrev(std::pow(10.0, d)), kLeft - 8, YLog(std::pow(10.0, d)), 16, kInk, 2);
    }
    const double span = endSeconds / unit;
    // Spans in minutes stay below 120, so the last two steps, a day and a week, apply to hours
    // only.
    const double tick = span <= 10 ? 1 : span <= 30 ? 5 : span <= 120 ? 10 : span <= 480 ? 24 : 168;
    for (double t = 0; t <= span + 1e-9; t += tick) {
        for (const Panel& panel : {kLevelPanel, kMoneyPanel}) {
            p.Line(X(t * unit), panel.top, X(t * unit), panel.bottom, kGrid);
            p.Text(Abbrev(t), X(t * unit), panel.bottom + 14, 16, kInk, 1);
        }
    }
    // Drawn after the grid so the dark axes cover the pale lines at the same pixels.
    for (const Panel& panel : {kLevelPanel, kMoneyPanel}) {
        p.Line(kLeft, panel.bottom, kWidth - kRight, panel.bottom, kInk);
        p.Line(kLeft, panel.top, kLeft, panel.bottom, kInk);
    }
    p.Text(hours ? "游戏时间（小时）" : "游戏时间（分钟）", kWidth - kRight, kMoneyPanel.bottom + 44, 18, kInk, 2);

    // The series.
    auto series = [&](auto value, auto y, Rgb c) {
        // Starts at the second row, as each segment joins a row to the one before; fewer than two
        // rows draw nothing.
        for (size_t i = 1; i < rows.size(); ++i) {
            p.Line(X(rows[i - 1].gameSeconds), y(value(rows[i - 1])), X(rows[i].gameSeconds), y(value(rows[i])), c, 2);
        }
    };
    series([&](const TimelineRow& r) { return place(r.levelId); }, YLevel, kLevel);
    series([](const TimelineRow& r) { return r.money; }, YLog, kMoney);
    series([](const TimelineRow& r) { return r.diamonds; }, YLog, kDiamond);
    series([](const TimelineRow& r) { return r.fame; }, YLog, kFame);

    // The legend, across the foot.
    int x = kLeft;
    const int y = kHeight - 22;
    for (const auto& [name, c] : {std::pair{"关卡", kLevel}, std::pair{"金币", kMoney}, std::pair{"钻石", kDiamond},
                                  std::pair{"声望", kFame}}) {
        p.Box(x, y - 4, 28, 8, c);
        p.Text(name, x + 36, y, 18, kInk);
        x += 130;
    }
    std::string error;
    if (!canvas.SavePng(out, &error)) throw std::runtime_error("cannot write " + out.string() + ": " + error);
}

}  // namespace mg::app
