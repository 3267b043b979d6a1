// The pictures of sprite sheets as textures of one renderer, kept until the cache goes: PNG
// sheets loaded from their file, SVG sheets drawn and packed on first use at the art scale
// (pixels per design unit; 1 for the design size, the window's own scale on a bigger or
// smaller screen). Changing the art scale drops the SVG pictures, which are then drawn again.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;
typedef struct SDL_Surface SDL_Surface;

namespace host {

class Assets;
class SpriteSheet;

class TextureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* pixels = nullptr;  // ARGB8888, for the software renderer to prepare sprites from
        float scale = 1.0f;             // pixels per design unit of the sheet's frames
        bool drawn = false;             // made from SVG files (so it follows the art scale)
    };

    TextureCache(SDL_Renderer* renderer, const Assets& assets) : renderer_(renderer), assets_(assets) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture of `sheet`; throws when it cannot be loaded or drawn, naming the file.
    const Picture& Get(const SpriteSheet& sheet);
    // Returns true when the scale changed (and the SVG pictures were dropped).
    bool SetArtScale(float scale);
    float ArtScale() const { return artScale_; }
    size_t Size() const { return pictures_.size(); }
    // Whether each picture's pixels are kept next to its texture (the software renderer needs
    // them; a GPU renderer does not, and keeping them would double the memory).
    void SetKeepPixels(bool keep) { keepPixels_ = keep; }
    // Bytes held for the pictures: their textures, and their pixels where kept.
    size_t PixelBytes() const;

private:
    Picture LoadImage(const std::string& address);

    SDL_Renderer* renderer_;
    const Assets& assets_;
    float artScale_ = 1.0f;
    bool keepPixels_ = true;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace host
