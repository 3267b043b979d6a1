/*
 * Turns a text key into a white picture and texture, keeps both in a map, and makes coloured
 * copies from the picture on demand. Get stamps an entry with the current frame; EndFrame advances
 * that counter and drops entries whose stamp is too old. The cache owns the textures and surfaces,
 * so what Get and Coloured return is only borrowed: a later EndFrame or Clear can destroy it, and
 * so can a further Coloured call in the case of a tint.
 */
#include "host/render/TextCache.h"

#include "host/render/FontLibrary.h"
#include "host/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace host {

TextCache::~TextCache() {
    Clear();
}

// Nulls the pointers, so a second release is harmless; the entry itself stays in the map until the
// caller erases it.
void TextCache::Release(TextTexture& text) {
    for (auto& [rgb, texture] : text.tinted) SDL_DestroyTexture(texture);
    text.tinted.clear();
    if (text.texture) SDL_DestroyTexture(text.texture);
    if (text.picture) SDL_FreeSurface(text.picture);
    text.texture = nullptr;
    text.picture = nullptr;
}

void TextCache::Clear() {
    for (auto& [key, entry] : entries_) Release(entry);
    entries_.clear();
}

SDL_Texture* TextCache::Coloured(const TextTexture& text, uint32_t rgb) {
    constexpr size_t kColoursKept = 8;
    // The top byte is ignored: 0xFF00FF00 and 0x00FF00 share one copy.
    rgb &= 0xFFFFFFu;
    if (rgb == 0xFFFFFFu || !text.texture || !text.picture) return text.texture;
    auto found = text.tinted.find(rgb);
    if (found != text.tinted.end()) return found->second;
    // The ninth colour destroys the eight before it, so a tint obtained earlier must not be used
    // after asking for a new one.
    if (text.tinted.size() >= kColoursKept) {
        // A colour animation: start over rather than keep every shade it passed through.
        for (auto& [old, texture] : text.tinted) SDL_DestroyTexture(texture);
        text.tinted.clear();
    }
    // Works on a copy because the white picture must stay intact for the next colour. If this or
    // the texture fails, the text is drawn white.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(text.picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) return text.texture;
    const uint32_t mr = rgb >> 16 & 0xFF, mg = rgb >> 8 & 0xFF, mb = rgb & 0xFF;
    auto* pixels = static_cast<uint8_t*>(copy->pixels);
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + size_t(y) * size_t(copy->pitch));
        for (int x = 0; x < copy->w; ++x) {
            const uint32_t p = row[x];
            // The same rounding as the renderer's own colour modulation.
            const uint32_t r = (p >> 16 & 0xFF) * mr / 255, g = (p >> 8 & 0xFF) * mg / 255, b = (p & 0xFF) * mb / 255;
            // Alpha carries the shape of the glyphs and is left alone: 0x80FFFFFF tinted 0xFF8000
            // becomes 0x80FF8000.
            row[x] = (p & 0xFF000000u) | r << 16 | g << 8 | b;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, copy);
    SDL_FreeSurface(copy);
    if (!texture) return text.texture;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    text.tinted.emplace(rgb, texture);
    return texture;
}

const TextTexture& TextCache::Get(const TextKey& key) {
    auto it = entries_.find(key);
    // Rasterize finishes before the insertion, so when it throws no half-made entry stays behind.
    if (it == entries_.end()) it = entries_.emplace(key, Rasterize(key)).first;
    it->second.lastUsedFrame = frame_;
    return it->second;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With keepFrames 120, an entry last used in frame 10 survives until the counter reaches
        // 130 and goes at 131.
        if (frame_ - it->second.lastUsedFrame > keepFrames) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextTexture TextCache::Rasterize(const TextKey& key) {
    ++rasterized_;
    TTF_Font* font = fonts_.Get(key.pixelSize);
    MeasureText measure = [font](std::string_view s) {
        int w = 0;
        int h = 0;
        std::string copy(s);
        TTF_SizeUTF8(font, copy.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = BreakLines(key.text, key.wrapWidth, measure);
    // A line skip of 30 at 1200 permille gives 36 pixels; the minimum of 1 keeps lines from
    // collapsing.
    int lineHeight = std::max(1, int(std::lround(TTF_FontLineSkip(font) * key.lineSpacingPermille / 1000.0)));
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        // An empty line is stored as null, so that the index still equals the line number and the
        // blank line keeps its height.
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    int height = int(lines.size()) * lineHeight;
    TextTexture out;
    out.width = width;
    out.height = height;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!block) throw std::runtime_error(std::string("text surface: ") + SDL_GetError());
        SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            int x = key.alignment == 0 ? 0 : key.alignment == 1 ? (width - s->w) / 2 : width - s->w;
            SDL_Rect dst{x, int(i) * lineHeight, s->w, s->h};
            // Without blending, the glyph's alpha is copied as it is instead of being mixed with
            // the transparent background.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, block, &dst);
        }
        out.texture = SDL_CreateTextureFromSurface(renderer_, block);
        out.picture = block;  // kept for tinted copies
        if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    }
    for (SDL_Surface* s : rendered) {
        if (s) SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace host
