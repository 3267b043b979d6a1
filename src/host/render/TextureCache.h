// Images of sprite sheets loaded as textures of one renderer, by asset address, kept until the
// cache goes.
#pragma once

#include <map>
#include <string>
#include <string_view>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace host {

class Assets;

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer), assets_(assets) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of the image at `address`; throws when it cannot be loaded.
    SDL_Texture* Get(std::string_view address);
    size_t Size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    const Assets& assets_;
    std::map<std::string, SDL_Texture*, std::less<>> textures_;
};

}  // namespace host
