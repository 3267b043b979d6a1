/*
 * Looks up a finished texture for a key and builds one on a miss, stamping it with the current
 * frame number. Building happens on a surface in main memory, where the alpha of the result can
 * also be read to find out how much of it is solid. What is found goes into two side tables keyed
 * by texture pointer, so these must lose their entries whenever a texture is destroyed. Ageing
 * depends on EndFrame being called once per frame, after the drawing.
 */
#include "host/render/ScaledImageCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace host {

// The renderer must still exist here, because destroying an SDL renderer also frees its textures.
ScaledImageCache::~ScaledImageCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* ScaledImageCache::Get(const ScaledImageKey& key, SDL_Surface* sheet) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{Prepare(key, sheet), 0}).first;
    it->second.lastUsedFrame = frame_;
    return it->second.texture;
}

void ScaledImageCache::Clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    opaque_.clear();
    middles_.clear();
}

void ScaledImageCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames at 120, a texture last used in frame 10 goes when frame_ reaches 131, so
        // after 120 whole frames without use.
        if (frame_ - it->second.lastUsedFrame > keepFrames) {
            // The side tables forget the pointer before the texture dies. SDL may give a later
            // texture the same address, which would then pass for opaque or inherit a wrong
            // middle.
            opaque_.erase(it->second.texture);
            middles_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

// True when the drawing covers its whole rectangle: every pixel opaque, but for a thin outer
// ring, which scaling up the sheet's last half-covered pixel leaves partly transparent; that
// ring is made opaque too, so the drawing looks the same copied as blended.
bool MakeOpaqueIfCovered(SDL_Surface* out) {
    constexpr int kRing = 3;
    // A drawing up to 6 pixels wide or high would be nothing but ring, so it is never judged
    // covered. The pixels are read without locking, hence the test for surfaces that need it.
    if (out->w <= 2 * kRing || out->h <= 2 * kRing || SDL_MUSTLOCK(out)) return false;
    auto* pixels = static_cast<uint8_t*>(out->pixels);
    for (int y = 0; y < out->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(out->pitch));
        const bool edgeRow = y < kRing || y >= out->h - kRing;
        for (int x = 0; x < out->w; ++x) {
            const uint32_t alpha = row[x] >> 24;  // ARGB8888
            const bool edge = edgeRow || x < kRing || x >= out->w - kRing;
            if (alpha < (edge ? 96u : 255u)) return false;
        }
    }
    // Writing starts after every pixel has passed, so a rejected drawing keeps its soft edges. The
    // OR raises alpha to 255 and leaves the colour bits alone.
    for (int y = 0; y < out->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(out->pitch));
        for (int x = 0; x < out->w; ++x) row[x] |= 0xFF000000u;
    }
    return true;
}

// Whether every pixel of `area` is fully opaque.
bool Covered(const SDL_Surface* out, const SDL_Rect& area) {
    const auto* pixels = static_cast<const uint8_t*>(out->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(out->pitch));
        for (int x = area.x; x < area.x + area.w; ++x) {
            if ((row[x] >> 24) != 255u) return false;
        }
    }
    return true;
}

}  // namespace

SDL_Texture* ScaledImageCache::Prepare(const ScaledImageKey& key, SDL_Surface* sheet) {
    ++prepared_;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    // Without blending, the sheet's alpha is copied into the result as it is, instead of being
    // mixed with the transparent fill. Both this mode and the tint are set on the shared sheet and
    // put back after the copying.
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    SDL_SetSurfaceColorMod(sheet, uint8_t(key.tint >> 16), uint8_t(key.tint >> 8), uint8_t(key.tint));
    const SpriteFrame& f = key.frame;
    if (!key.sliced) {
        SDL_Rect src{f.x, f.y, f.w, f.h};
        SDL_Rect dst{0, 0, key.width, key.height};
        SDL_BlitScaled(sheet, &src, out, &dst);
    } else {
        float s = float(key.borderScale) / 1000.0f;
        int dl = int(std::lround(float(f.borderLeft) * s));
        int dr = int(std::lround(float(f.borderRight) * s));
        int dt = int(std::lround(float(f.borderTop) * s));
        int db = int(std::lround(float(f.borderBottom) * s));
        int sx[4] = {f.x, f.x + f.borderLeft, f.x + f.w - f.borderRight, f.x + f.w};
        int sy[4] = {f.y, f.y + f.borderTop, f.y + f.h - f.borderBottom, f.y + f.h};
        // With a 40 pixel wide frame at x 100, borders of 10, borderScale 1500 and a width of 90,
        // the source cuts are 100, 110, 130, 140 and the target cuts 0, 15, 75, 90.
        int dx[4] = {0, dl, key.width - dr, key.width};
        int dy[4] = {0, dt, key.height - db, key.height};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                SDL_Rect ps{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
                SDL_Rect pd{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
                if (ps.w <= 0 || ps.h <= 0 || pd.w <= 0 || pd.h <= 0) continue;
                SDL_BlitScaled(sheet, &ps, out, &pd);
            }
        }
    }
    SDL_SetSurfaceColorMod(sheet, 255, 255, 255);
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_BLEND);
    const bool opaque = MakeOpaqueIfCovered(out);
    // A sliced panel's middle, inside its scaled borders, is often solid where the corners are not.
    SDL_Rect middle{0, 0, 0, 0};
    if (!opaque && key.sliced && !SDL_MUSTLOCK(out)) {
        const float s = float(key.borderScale) / 1000.0f;
        // Rounded up, unlike the cuts above, so no border pixel counts as middle: a border of 10
        // at 1240 per mille is drawn 12 wide but left out as 13.
        const int left = int(std::ceil(float(f.borderLeft) * s)), right = int(std::ceil(float(f.borderRight) * s));
        const int top = int(std::ceil(float(f.borderTop) * s)), bottom = int(std::ceil(float(f.borderBottom) * s));
        SDL_Rect inside{left, top, key.width - left - right, key.height - top - bottom};
        // Only worth it when the middle is a good part of the panel.
        if (inside.w > 0 && inside.h > 0 && inside.w * inside.h * 2 >= key.width * key.height && Covered(out, inside)) {
            middle = inside;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (texture && opaque) opaque_.insert(texture);
    if (texture && middle.w > 0) middles_[texture] = middle;
    return texture;
}

}  // namespace host
