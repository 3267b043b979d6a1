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

void TextCache::Clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    entries_.clear();
}

const TextTexture& TextCache::Get(const TextKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Rasterize(key)).first;
    it->second.lastUsedFrame = frame_;
    return it->second;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsedFrame > keepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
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
    int lineHeight = std::max(1, int(std::lround(TTF_FontLineSkip(font) * key.lineSpacingPermille / 1000.0)));
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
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
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, block, &dst);
        }
        out.texture = SDL_CreateTextureFromSurface(renderer_, block);
        SDL_FreeSurface(block);
        if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    }
    for (SDL_Surface* s : rendered) {
        if (s) SDL_FreeSurface(s);
    }
    return out;
}

}  // namespace host
