// The browser of a run without a display (`script`, tests): the address goes to the log as
// "打开网页 <address>", so a check can see which page a link would have opened.
#pragma once

#include "host/platform/UrlOpener.h"

namespace host {
class Log;
}

namespace host::platform {

class LoggingUrlOpener final : public UrlOpener {
public:
    explicit LoggingUrlOpener(Log& log) : log_(log) {}
    bool OpenUrl(const std::string& url) override;

private:
    Log& log_;
};

}  // namespace host::platform
