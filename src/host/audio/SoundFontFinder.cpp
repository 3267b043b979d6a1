/*
 * Picks the music's sound font: the entries of SDL_SOUNDFONTS are tried in order, then the fixed
 * install paths, and the first regular file wins.
 */
#include "host/audio/SoundFontFinder.h"

#include <cstdlib>
#include <system_error>

namespace host {

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error-code overload makes a path that cannot be examined count as no file instead of
    // throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

const std::vector<std::filesystem::path>& SoundFontFinder::KnownPaths() {
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/soundfonts/default.sf2",
    };
    return paths;
}

std::filesystem::path SoundFontFinder::Find(std::string_view envValue, const std::vector<std::filesystem::path>& known) {
    while (!envValue.empty()) {
        size_t cut = envValue.find_first_of(":;");
        std::filesystem::path candidate(envValue.substr(0, cut));
        if (IsFile(candidate)) return candidate;
        // Goes on after the separator; in "a::b" the middle entry is empty, and IsFile rejects it.
        envValue = cut == std::string_view::npos ? std::string_view() : envValue.substr(cut + 1);
    }
    for (const std::filesystem::path& candidate : known) {
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

std::filesystem::path SoundFontFinder::FindInstalled() {
    const char* env = std::getenv("SDL_SOUNDFONTS");
    return Find(env ? env : "", KnownPaths());
}

}  // namespace host
