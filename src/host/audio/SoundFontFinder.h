// Finds the General MIDI sound font the music synthesizer plays with: the files named in
// SDL_SOUNDFONTS when that is set (a list split by ':' or ';', as SDL_mixer reads it), else the
// places Debian's sound-font packages install to. No configuration is needed on a machine that
// has one installed.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace host {

class SoundFontFinder {
public:
    // Debian's TimGM6mb first (the game's own choice), then the system's default GM font.
    static const std::vector<std::filesystem::path>& KnownPaths();

    // The first existing file of `envValue`'s list, else of `known`; empty when there is none.
    static std::filesystem::path Find(std::string_view envValue, const std::vector<std::filesystem::path>& known);
    // Find with the process's SDL_SOUNDFONTS and the known paths.
    static std::filesystem::path FindInstalled();
};

}  // namespace host
