// Draws the shared interface sprite sheet (rounded panels, a circle, a soft glow) into
// assets/Sprites/UiCommon.png with its sheet document UiCommon.spriteatlas.
//   g++ -std=c++20 tools/gen_ui_sprites.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o /tmp/gen_ui_sprites
//   /tmp/gen_ui_sprites assets
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The sheet is three cells of 64 by 64 side by side, 3 * 64 = 192 wide. The drawing loop in main
// and the rectangles in the sheet document both repeat these bounds, so they must change together.
constexpr int kWidth = 192;
constexpr int kHeight = 64;

// Coverage of a rounded rectangle (0-1) at pixel centre (x, y), anti-aliased over one pixel.
float RoundRect(float x, float y, float x0, float y0, float w, float h, float r) {
    // The nearest point of the rectangle shrunk by r on each side; the distance to it minus r is
    // negative inside the shape. r may be at most half of w and h, or the clamp bounds cross. At
    // exactly half, as for the circle, the inner rectangle shrinks to one point.
    float cx = std::clamp(x, x0 + r, x0 + w - r);
    float cy = std::clamp(y, y0 + r, y0 + h - r);
    float d = std::hypot(x - cx, y - cy) - r;
    // On the edge d is 0 and coverage 0.5; half a pixel further in it reaches 1, half a pixel out
    // 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

void Put(SDL_Surface* s, int x, int y, float alpha) {
    // The pitch counts bytes and may include padding, so it is divided by the 4 bytes of a pixel.
    auto* row = static_cast<uint32_t*>(s->pixels) + y * (s->pitch / 4);
    row[x] = SDL_MapRGBA(s->format, 255, 255, 255, uint8_t(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_ui_sprites ASSETS_DIR\n");
        return 2;
    }
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Sampling at pixel centres keeps each cell symmetric: 0.5 and 63.5 are equally far
            // from 32.
            float px = float(x) + 0.5f;
            float py = float(y) + 0.5f;
            float a = 0.0f;
            if (x < 64) {
                a = RoundRect(px, py, 0.0f, 0.0f, 64.0f, 64.0f, 18.0f);  // RoundRect
            } else if (x < 128) {
                a = RoundRect(px, py, 64.0f, 0.0f, 64.0f, 64.0f, 32.0f);  // Circle
            } else {
                float d = std::hypot(px - 160.0f, py - 32.0f) / 32.0f;  // Glow
                a = std::clamp(1.0f - d, 0.0f, 1.0f);
                // Squaring makes the glow fade out gently at the rim: halfway out, 0.5 becomes
                // 0.25.
                a = a * a;
            }
            Put(sheet, x, y, a);
        }
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "Sprites";
    std::filesystem::create_directories(dir);
    // The image goes first, so a failed save leaves the sheet document untouched.
    if (IMG_SavePNG(sheet, (dir / "UiCommon.png").string().c_str()) != 0) {
        std::fprintf(stderr, "gen_ui_sprites: %s\n", IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(sheet);
    std::ofstream doc(dir / "UiCommon.spriteatlas");
    doc << "{\n"
           "  \"image\": \"Sprites/UiCommon.png\",\n"
           "  \"sprites\": {\n"
           "    \"RoundRect\": {\"rect\": [0, 0, 64, 64], \"border\": [20, 20, 20, 20]},\n"
           "    \"Circle\": {\"rect\": [64, 0, 64, 64]},\n"
           "    \"Glow\": {\"rect\": [128, 0, 64, 64]}\n"
           "  }\n"
           "}\n";
    std::printf("wrote %s\n", (dir / "UiCommon.png").string().c_str());
    return doc ? 0 : 1;
}
