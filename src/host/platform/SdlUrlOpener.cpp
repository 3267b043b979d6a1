#include "host/platform/SdlUrlOpener.h"

#include "host/Log.h"

#if MG_WITH_SDL
#include <SDL.h>
#endif

namespace host::platform {

bool SdlUrlOpener::OpenUrl(const std::string& url) {
    log_.Info("打开网页 " + url);
#if MG_WITH_SDL
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_.Error("cannot open the browser: " + std::string(SDL_GetError()));
        return false;
    }
    return true;
#else
    log_.Error("cannot open the browser: this build has no platform layer");
    return false;
#endif
}

}  // namespace host::platform
