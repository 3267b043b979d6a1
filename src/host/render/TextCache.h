// Rasterised texts, keyed by what they look like (content, pixel size, wrap width, alignment,
// line spacing). A text drawn again unchanged reuses its texture; colour and transparency are
// applied when drawing, so fading or recolouring a text does not rasterise it again. Each colour
// a text is drawn in is kept as a tinted copy of its white picture: the software renderer copies
// a tinted copy at a fraction of the cost of tinting pixel by pixel every frame. Entries unused
// for a while are dropped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Texture SDL_Texture;

namespace host {

class FontLibrary;

struct TextKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;  // pixels; 0 for no wrapping
    int alignment = 0;  // HAlign of the lines within the block
    int lineSpacingPermille = 1000;

    bool operator<(const TextKey& o) const {
        return std::tie(pixelSize, wrapWidth, alignment, lineSpacingPermille, text) <
               std::tie(o.pixelSize, o.wrapWidth, o.alignment, o.lineSpacingPermille, o.text);
    }
};

struct TextTexture {
    SDL_Texture* texture = nullptr;  // white; none for a text with nothing visible
    int width = 0;
    int height = 0;
    uint64_t lastUsedFrame = 0;
    SDL_Surface* picture = nullptr;                      // the white pixels, to tint copies from
    mutable std::map<uint32_t, SDL_Texture*> tinted;     // 0xRRGGBB → a tinted copy
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for `key`, rasterised now if it is not cached.
    const TextTexture& Get(const TextKey& key);
    // `text`'s picture in colour 0xRRGGBB (white is the picture itself). A text that keeps
    // changing colour keeps only its last few colours.
    SDL_Texture* Coloured(const TextTexture& text, uint32_t rgb);
    // Ends a frame: entries not used for `keepFrames` frames are dropped.
    void EndFrame();
    void Clear();

    // How many times a text has been rasterised since the cache was made.
    uint64_t RasterizeCount() const { return rasterized_; }
    size_t Size() const { return entries_.size(); }
    uint64_t keepFrames = 120;

private:
    TextTexture Rasterize(const TextKey& key);
    static void Release(TextTexture& text);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::map<TextKey, TextTexture> entries_;
    uint64_t frame_ = 0;
    uint64_t rasterized_ = 0;
};

}  // namespace host
