// Sprite drawings prepared at their size on screen, for the software renderer: scaling and
// tinting a sprite pixel by pixel every frame is what costs most there, so each sprite is
// scaled (and, for sliced ones, assembled from its nine pieces) and tinted once, and then
// copied unscaled each frame. Transparency is still applied when drawing, so fades do not
// prepare the sprite again. Entries unused for a while are dropped.
#pragma once

#include "host/ui/SpriteSheet.h"

#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Texture SDL_Texture;

namespace host {

struct ScaledImageKey {
    std::string image;
    SpriteFrame frame;
    int width = 0;
    int height = 0;
    bool sliced = false;
    int borderScale = 1000;  // per mille: how big the sliced corners are drawn
    uint32_t tint = 0xFFFFFF;

    auto Tie() const {
        return std::tie(image, frame.x, frame.y, frame.w, frame.h, width, height, sliced, borderScale, tint);
    }
    bool operator<(const ScaledImageKey& o) const { return Tie() < o.Tie(); }
};

class ScaledImageCache {
public:
    explicit ScaledImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ScaledImageCache();
    ScaledImageCache(const ScaledImageCache&) = delete;
    ScaledImageCache& operator=(const ScaledImageCache&) = delete;

    // The prepared texture for `key`, made from `sheet` (the sheet's pixels) on first use.
    SDL_Texture* Get(const ScaledImageKey& key, SDL_Surface* sheet);
    // Whether a prepared texture covers every pixel of its rectangle (a background, an opaque
    // panel): drawn at full opacity it is copied without blending, which costs the software
    // renderer a fraction of a blended copy.
    bool Opaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    // The fully covered middle of a sliced panel whose border is not (rounded corners, a
    // shadow), in the texture's pixels; none when it has no such middle. Drawn at full
    // opacity, the middle is copied and only the border blended.
    const SDL_Rect* SolidMiddle(SDL_Texture* texture) const {
        auto it = middles_.find(texture);
        return it == middles_.end() ? nullptr : &it->second;
    }
    void EndFrame();
    void Clear();
    size_t Size() const { return entries_.size(); }
    size_t OpaqueCount() const { return opaque_.size(); }
    size_t SolidMiddleCount() const { return middles_.size(); }
    uint64_t PreparedCount() const { return prepared_; }
    uint64_t keepFrames = 120;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* Prepare(const ScaledImageKey& key, SDL_Surface* sheet);

    SDL_Renderer* renderer_;
    std::map<ScaledImageKey, Entry> entries_;
    std::set<SDL_Texture*> opaque_;
    std::map<SDL_Texture*, SDL_Rect> middles_;
    uint64_t frame_ = 0;
    uint64_t prepared_ = 0;
};

}  // namespace host
