#include "host/render/TextureCache.h"

#include "host/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace host {

TextureCache::~TextureCache() {
    for (auto& [address, texture] : textures_) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(std::string_view address) {
    auto it = textures_.find(address);
    if (it != textures_.end()) return it->second;
    std::string path = assets_.PathOf(address).string();
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) throw std::runtime_error("image \"" + std::string(address) + "\" cannot be loaded (" + path + "): " + IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) throw std::runtime_error("image \"" + std::string(address) + "\": " + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.emplace(std::string(address), texture);
    return texture;
}

}  // namespace host
