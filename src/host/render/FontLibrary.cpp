#include "host/render/FontLibrary.h"

#include "host/Files.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace host {

FontLibrary::FontLibrary(std::filesystem::path fontFile) : file_(std::move(fontFile)) {}

FontLibrary::~FontLibrary() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Get(int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file_.string().c_str(), pixelSize, 0);
    if (!font) throw std::runtime_error("cannot open the font " + file_.string() + ": " + TTF_GetError());
    fonts_.emplace(pixelSize, font);
    return font;
}

std::filesystem::path FontLibrary::FindDefault(const Assets& assets) {
    const char* bundled = "Fonts/wqy-microhei.ttc";
    if (assets.Exists(bundled)) return assets.PathOf(bundled);
    std::filesystem::path system = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::error_code ec;
    if (std::filesystem::exists(system, ec)) return system;
    return {};
}

}  // namespace host
