// An off-screen picture drawn by SDL's software renderer: no window and no GPU are needed, so
// headless runs and tests can draw a scene and save it as PNG or read its pixels.
#pragma once

#include "host/ui/Geometry.h"

#include <filesystem>
#include <string>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;

namespace host {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The colour of one pixel (x to the right, y down from the top-left corner).
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::filesystem::path& path, std::string* error) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace host
