// Starts and stops the SDL libraries the game uses: the core (with video only when a window
// is wanted), the font and image libraries. One instance lives for the program's run.
#pragma once

#include <string>

namespace host {

class SdlLibraries {
public:
    // Throws with SDL's reason when a library cannot start.
    explicit SdlLibraries(bool withVideo);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    bool video_;
};

}  // namespace host
