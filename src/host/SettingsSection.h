// One member object of the build settings document (assets/settings.json), parsed once: the
// readers of the rewarded-video, platform and gift-code settings all open their section here,
// with the same located errors.
#pragma once

#include <simdjson.h>

#include <string>
#include <string_view>

namespace host {

class SettingsSection {
public:
    // Parses `json` and finds the object member `member`. Throws std::runtime_error naming
    // `where` when the text is not JSON or the member is missing or not an object.
    SettingsSection(std::string_view json, std::string_view where, const char* member);
    SettingsSection(const SettingsSection&) = delete;
    SettingsSection& operator=(const SettingsSection&) = delete;

    const simdjson::dom::object& Object() const { return section_; }

private:
    simdjson::dom::parser parser_;
    simdjson::dom::object section_;
};

}  // namespace host
