/*
 * Composes the error text once and keeps its parts for separate access.
 */
#include "config/core/ConfigError.h"

namespace cfg {

// "a[3].B" with detail "expected a number" and message "m" gives "a[3].B: expected a number (m)".
static std::string Compose(const std::string& message, const std::string& where, const std::string& detail) {
    std::string text = where;
    const std::string& what = detail.empty() ? message : detail;
    if (!what.empty()) text += (text.empty() ? "" : ": ") + what;
    if (!detail.empty() && !message.empty()) text += " (" + message + ")";
    return text;
}

// The base is initialized first, so Compose reads the strings before they are moved.
ConfigError::ConfigError(Kind kind, std::string message, std::string where, std::string detail)
    : std::runtime_error(Compose(message, where, detail)),
      kind_(kind),
      message_(std::move(message)),
      where_(std::move(where)),
      detail_(std::move(detail)) {}

}  // namespace cfg
