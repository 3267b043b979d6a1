// The game's font (a Chinese TrueType collection) opened at each pixel size the screens ask
// for. The font file comes with the assets ("Fonts/wqy-microhei.ttc") on phones; on a desktop
// the system's copy is used when the assets have none.
#pragma once

#include <filesystem>
#include <map>

typedef struct _TTF_Font TTF_Font;

namespace host {

class Assets;

class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path fontFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixelSize` (opened on first use); throws when the file cannot be opened.
    TTF_Font* Get(int pixelSize);
    const std::filesystem::path& File() const { return file_; }

    // The bundled font if the assets have one, else the system's; empty when neither exists.
    static std::filesystem::path FindDefault(const Assets& assets);

private:
    std::filesystem::path file_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace host
