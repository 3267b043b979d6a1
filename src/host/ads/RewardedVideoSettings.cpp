/*
 * Loads the rewarded-video identifiers from the settings document and checks their form. Read
 * fetches the text and hands it to Parse, which opens the section through SettingsSection, copies
 * the three strings and then validates them. The first problem found throws, so a returned value
 * has passed every check.
 */
#include "host/ads/RewardedVideoSettings.h"
#include "host/SettingsSection.h"

#include "host/Files.h"

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace host {

namespace {

constexpr const char* kAddress = "settings.json";
constexpr const char* kMember = "RewardedVideo";

// Returns a copy because the view points into the parsed document, which is gone once Parse
// returns. An absent member and one of another type give the same error.
std::string Member(simdjson::dom::object section, const char* name, std::string_view where) {
    std::string_view value;
    if (section[name].get_string().get(value) != simdjson::SUCCESS) {
        throw std::runtime_error(std::string(where) + ": " + kMember + "." + name + " is missing or not a string");
    }
    return std::string(value);
}

// Compares bytes, and the message gives both lengths but not the value itself.
void CheckLength(const std::string& value, size_t length, const char* name, std::string_view where) {
    if (value.size() != length) {
        throw std::runtime_error(std::string(where) + ": " + kMember + "." + name + " must have " +
                                 std::to_string(length) + " characters, has " + std::to_string(value.size()));
    }
}

}  // namespace

RewardedVideoSettings RewardedVideoSettings::Read(const Assets& assets) {
    const auto text = assets.ReadText(kAddress);
    if (!text) throw std::runtime_error(assets.PathOf(kAddress).string() + ": no such file");
    return Parse(*text, assets.PathOf(kAddress).string());
}

RewardedVideoSettings RewardedVideoSettings::Parse(std::string_view json, std::string_view where) {
    // Has to stay alive while section is in use, as section refers into it.
    const SettingsSection document(json, where, kMember);
    const simdjson::dom::object& section = document.Object();
    RewardedVideoSettings settings;
    settings.AppId = Member(section, "AppId", where);
    settings.AppKey = Member(section, "AppKey", where);
    settings.PlacementId = Member(section, "PlacementId", where);
    CheckLength(settings.AppId, 14, "AppId", where);
    CheckLength(settings.AppKey, 32, "AppKey", where);
    CheckLength(settings.PlacementId, 14, "PlacementId", where);
    // The length check alone would accept 32 characters of any kind. The lambda takes unsigned
    // char because isxdigit is undefined for negative values other than EOF.
    const bool hex = std::all_of(settings.AppKey.begin(), settings.AppKey.end(),
                                 [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!hex) throw std::runtime_error(std::string(where) + ": " + kMember + ".AppKey must be hexadecimal");
    return settings;
}

}  // namespace host
