// The window's browser: hands the address to the system browser with SDL_OpenURL (the same
// call opens it on a phone), and logs it either way.
#pragma once

#include "host/platform/UrlOpener.h"

namespace host {
class Log;
}

namespace host::platform {

class SdlUrlOpener final : public UrlOpener {
public:
    explicit SdlUrlOpener(Log& log) : log_(log) {}
    bool OpenUrl(const std::string& url) override;

private:
    Log& log_;
};

}  // namespace host::platform
