/*
 * Gives each sprite sheet one texture, made on first request from its image file or its SVG
 * drawing, and keeps it in a map under the sheet's picture key. Get builds the pixels first and
 * the texture from them, then keeps or frees the pixels as the current setting says. The cache
 * owns both, and a reference from Get holds until SetArtScale drops that picture or the cache is
 * destroyed.
 */
#include "host/render/TextureCache.h"

#include "host/Files.h"
#include "host/render/SvgSheetRasterizer.h"
#include "host/ui/SpriteSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace host {

namespace {

// The pixels may be null when they were not kept; SDL_FreeSurface accepts that.
void Free(TextureCache::Picture& p) {
    SDL_DestroyTexture(p.texture);
    SDL_FreeSurface(p.pixels);
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [key, picture] : pictures_) Free(picture);
}

TextureCache::Picture TextureCache::LoadImage(const std::string& address) {
    std::string path = assets_.PathOf(address).string();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error("image \"" + address + "\" cannot be loaded (" + path + "): " + IMG_GetError());
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels) throw std::runtime_error("image \"" + address + "\": " + SDL_GetError());
    // The texture is left null for Get to fill in. Image files have a fixed scale of 1 and are not
    // marked as drawn, so SetArtScale leaves them in place.
    return Picture{nullptr, pixels, 1.0f, false};
}

const TextureCache::Picture& TextureCache::Get(const SpriteSheet& sheet) {
    auto it = pictures_.find(sheet.PictureKey());
    if (it != pictures_.end()) return it->second;
    Picture picture = sheet.IsVector() ? Picture{nullptr, SvgSheetRasterizer::Rasterize(sheet, assets_, artScale_), artScale_, true}
                                       : LoadImage(sheet.ImageAddress());
    picture.texture = SDL_CreateTextureFromSurface(renderer_, picture.pixels);
    if (!picture.texture) {
        SDL_FreeSurface(picture.pixels);
        throw std::runtime_error("sprite sheet \"" + sheet.Address() + "\": " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    // The setting is read only here, so changing it does not affect pictures already cached.
    if (!keepPixels_) {
        SDL_FreeSurface(picture.pixels);
        picture.pixels = nullptr;
    }
    return pictures_.emplace(sheet.PictureKey(), picture).first->second;
}

bool TextureCache::SetArtScale(float scale) {
    // An unchanged, zero or negative scale is refused and the cache stays as it is.
    if (scale == artScale_ || scale <= 0.0f) return false;
    artScale_ = scale;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.drawn) {
            Free(it->second);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

size_t TextureCache::PixelBytes() const {
    size_t bytes = 0;
    for (const auto& [key, picture] : pictures_) {
        int w = 0;
        int h = 0;
        SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
        // Four bytes per pixel: a 1024×1024 sheet counts 4 MiB for its texture and as much again
        // for kept pixels without row padding.
        bytes += size_t(w) * size_t(h) * 4;
        if (picture.pixels) bytes += size_t(picture.pixels->h) * size_t(picture.pixels->pitch);
    }
    return bytes;
}

}  // namespace host
