/*
 * Owns a 32-bit surface and a software renderer that draws into it, so results can be read
 * straight from the surface's memory.
 */
#include "host/render/SoftwareCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace host {

SoftwareCanvas::SoftwareCanvas(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // A throwing constructor skips the destructor, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make the software renderer: ") + SDL_GetError());
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    // The renderer goes first because it draws into the surface.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Color SoftwareCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before being read as 32-bit pixels.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color{float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f};
}

bool SoftwareCanvas::SavePng(const std::filesystem::path& path, std::string* error) const {
    if (IMG_SavePNG(surface_, path.string().c_str()) != 0) {
        // `error` may be null, and is left untouched on success.
        if (error) *error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace host
