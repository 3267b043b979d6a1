/*
 * Starts SDL, then its font and image libraries, and stops them in reverse.
 */
#include "host/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>

namespace host {

SdlLibraries::SdlLibraries(bool withVideo) : video_(withVideo) {
    if (SDL_Init(withVideo ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        // The destructor does not run when a constructor throws, so each failure stops whatever
        // had already started.
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    }
    // IMG_Init returns the formats that are ready, so the PNG bit is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw std::runtime_error(std::string("SDL_image cannot start: ") + IMG_GetError());
    }
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace host
