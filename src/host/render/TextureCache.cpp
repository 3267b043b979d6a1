#include "host/render/TextureCache.h"

#include "host/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace host {

TextureCache::~TextureCache() {
    for (auto& [address, entry] : textures_) {
        SDL_DestroyTexture(entry.texture);
        SDL_FreeSurface(entry.pixels);
    }
}

TextureCache::Entry& TextureCache::Load(std::string_view address) {
    auto it = textures_.find(address);
    if (it != textures_.end()) return it->second;
    std::string path = assets_.PathOf(address).string();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) throw std::runtime_error("image \"" + std::string(address) + "\" cannot be loaded (" + path + "): " + IMG_GetError());
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!pixels) throw std::runtime_error("image \"" + std::string(address) + "\": " + SDL_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!texture) {
        SDL_FreeSurface(pixels);
        throw std::runtime_error("image \"" + std::string(address) + "\": " + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return textures_.emplace(std::string(address), Entry{texture, pixels}).first->second;
}

SDL_Texture* TextureCache::Get(std::string_view address) {
    return Load(address).texture;
}

}  // namespace host
