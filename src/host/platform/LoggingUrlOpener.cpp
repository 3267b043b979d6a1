#include "host/platform/LoggingUrlOpener.h"

#include "host/Log.h"

namespace host::platform {

bool LoggingUrlOpener::OpenUrl(const std::string& url) {
    log_.Info("打开网页 " + url);
    return true;
}

}  // namespace host::platform
