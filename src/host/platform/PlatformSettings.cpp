#include "host/platform/PlatformSettings.h"
#include "host/SettingsSection.h"

#include "host/Files.h"

#include <simdjson.h>

#include <algorithm>
#include <stdexcept>

namespace host::platform {

namespace {

constexpr const char* kAddress = "settings.json";

class Reader {
public:
    Reader(simdjson::dom::object section, std::string_view where) : section_(section), where_(where) {}

    std::string Text(const char* name) const {
        std::string_view value;
        if (section_[name].get_string().get(value) != simdjson::SUCCESS) Fail(name, "is missing or not a string");
        return std::string(value);
    }
    // An optional member: `fallback` when absent, an error when of another type.
    bool Flag(simdjson::dom::object in, const std::string& path, const char* name, bool fallback) const {
        simdjson::dom::element e;
        if (in[name].get(e) != simdjson::SUCCESS) return fallback;
        bool value = false;
        if (e.get_bool().get(value) != simdjson::SUCCESS) Fail(path + name, "must be true or false");
        return value;
    }
    int32_t Whole(simdjson::dom::object in, const std::string& path, const char* name, int32_t fallback, int32_t lo,
                  int32_t hi) const {
        simdjson::dom::element e;
        if (in[name].get(e) != simdjson::SUCCESS) return fallback;
        int64_t value = 0;
        if (e.get_int64().get(value) != simdjson::SUCCESS || value < lo || value > hi) {
            Fail(path + name, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        return int32_t(value);
    }
    std::string TextIn(simdjson::dom::object in, const std::string& path, const char* name, const char* fallback) const {
        simdjson::dom::element e;
        if (in[name].get(e) != simdjson::SUCCESS) return fallback;
        std::string_view value;
        if (e.get_string().get(value) != simdjson::SUCCESS) Fail(path + name, "must be a string");
        return std::string(value);
    }
    // An optional object member; an empty object when absent.
    simdjson::dom::object Section(const char* name, simdjson::dom::object& empty) const {
        simdjson::dom::element e;
        if (section_[name].get(e) != simdjson::SUCCESS) return empty;
        simdjson::dom::object o;
        if (e.get_object().get(o) != simdjson::SUCCESS) Fail(name, "must be an object");
        return o;
    }
    [[noreturn]] void Fail(const std::string& name, const std::string& problem) const {
        throw std::runtime_error(std::string(where_) + ": Platform." + name + " " + problem);
    }

private:
    simdjson::dom::object section_;
    std::string_view where_;
};

}  // namespace

PlatformSettings PlatformSettings::Read(const Assets& assets) {
    const auto text = assets.ReadText(kAddress);
    if (!text) throw std::runtime_error(assets.PathOf(kAddress).string() + ": no such file");
    return Parse(*text, assets.PathOf(kAddress).string());
}

PlatformSettings PlatformSettings::Parse(std::string_view json, std::string_view where) {
    const SettingsSection document(json, where, "Platform");
    const simdjson::dom::object& section = document.Object();
    const Reader read(section, where);
    PlatformSettings s;
    s.ClientId = read.Text("ClientId");
    const bool token = s.ClientId.size() == 18 && std::all_of(s.ClientId.begin(), s.ClientId.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                       });
    if (!token) read.Fail("ClientId", "must be 18 lower-case letters and digits");
    s.PrivacyPolicyUrl = read.Text("PrivacyPolicyUrl");
    if (s.PrivacyPolicyUrl.rfind("https://", 0) != 0 && s.PrivacyPolicyUrl.rfind("http://", 0) != 0) {
        read.Fail("PrivacyPolicyUrl", "must be an http:// or https:// address");
    }

    simdjson::dom::parser emptyParser;
    simdjson::dom::object empty = emptyParser.parse(simdjson::padded_string(std::string_view("{}"))).get_object().value();
    const simdjson::dom::object signIn = read.Section("SignIn", empty);
    s.signInCancels = read.Flag(signIn, "SignIn.", "Cancel", false);

    const simdjson::dom::object playTime = read.Section("PlayTime", empty);
    const std::string account = read.TextIn(playTime, "PlayTime.", "Account", "adult");
    if (account != "adult" && account != "minor") read.Fail("PlayTime.Account", "must be \"adult\" or \"minor\"");
    s.playTime.minor = account == "minor";
    s.playTime.stopsVerification = read.Flag(playTime, "PlayTime.", "StopVerification", false);
    s.playTime.allowedFromHour = read.Whole(playTime, "PlayTime.", "AllowedFromHour", 20, 0, 23);
    s.playTime.allowedToHour = read.Whole(playTime, "PlayTime.", "AllowedToHour", 21, 1, 24);
    if (s.playTime.allowedToHour <= s.playTime.allowedFromHour) {
        read.Fail("PlayTime.AllowedToHour", "must come after AllowedFromHour");
    }
    s.playTime.minutesPerDay = read.Whole(playTime, "PlayTime.", "MinutesPerDay", 60, 0, 24 * 60);
    return s;
}

}  // namespace host::platform
