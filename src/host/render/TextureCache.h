// Images of sprite sheets loaded as textures of one renderer, by asset address, kept until the
// cache goes.
#pragma once

#include <map>
#include <string>
#include <string_view>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Surface SDL_Surface;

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
    // The image's pixels (ARGB8888), from which sprites are prepared for the software renderer.
    SDL_Surface* Pixels(std::string_view address) { return Load(address).pixels; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;
    };
    Entry& Load(std::string_view address);

    SDL_Renderer* renderer_;
    const Assets& assets_;
    std::map<std::string, Entry, std::less<>> textures_;
};

}  // namespace host
