// Opening a web address in the system browser (the privacy policy). The window uses the
// platform's browser (SdlUrlOpener); runs without a display only log the address.
#pragma once

#include <string>

namespace host::platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address could not be handed to a browser (the reason is logged).
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace host::platform
