/*
 * Reads the "GiftCode" member of settings.json into a GiftCodeSettings and checks each value's
 * shape on the way. Read fetches the text and resolves the CA file's path; Parse does the checking
 * and also works on text from elsewhere. The first value that does not fit ends the reading with
 * an exception that names the document and the path of the member, so a caller gets complete
 * settings or none.
 */
#include "host/net/GiftCodeSettings.h"
#include "host/SettingsSection.h"

#include "host/Files.h"

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace host {

namespace {

constexpr const char* kAddress = "settings.json";
constexpr const char* kMember = "GiftCode";
// The message for a wrong count spells out this 3 in its text, so the two must change together.
constexpr size_t kActivities = 3;

// Builds messages such as "settings.json: GiftCode.TimeoutSeconds must be above 0". The text names
// the member but does not quote its value, which keeps the client id and the nonce out of logs.
[[noreturn]] void Fail(std::string_view where, const std::string& what) {
    throw std::runtime_error(std::string(where) + ": " + kMember + "." + what);
}

std::string StringAt(simdjson::dom::object section, const char* name, const std::string& path, std::string_view where) {
    std::string_view value;
    // simdjson carries a failed lookup through to get, so a missing member and one of another type
    // both end here.
    if (section[name].get_string().get(value) != simdjson::SUCCESS) Fail(where, path + name + " is missing or not a string");
    // The view points into the parsed document, so the copy is what lets the settings outlive it.
    return std::string(value);
}

double NumberAt(simdjson::dom::object section, const char* name, const std::string& path, std::string_view where) {
    // Whole numbers are accepted too and converted, so 15 reads as 15.0.
    double value = 0;
    if (section[name].get_double().get(value) != simdjson::SUCCESS) Fail(where, path + name + " is missing or not a number");
    return value;
}

// The character goes in as unsigned char because the cctype tests are undefined for negative
// values, which bytes of non-ASCII text may have. Empty text passes, so callers check the length
// as well.
bool All(const std::string& text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(), [test](unsigned char c) { return test(c) != 0; });
}

int LowerOrDigit(int c) { return std::islower(c) || std::isdigit(c); }
int UpperOrDigit(int c) { return std::isupper(c) || std::isdigit(c); }
int Letter(int c) { return std::isalpha(c); }
int LetterOrDigit(int c) { return std::isalnum(c); }
int Digit(int c) { return std::isdigit(c); }

// The length is tested first, so the pieces always exist: characters 0-2, 3-16 and 17-19. The 14
// digits are not checked to form a real date.
bool IsActivityId(const std::string& id) {
    return id.size() == 20 && All(id.substr(0, 3), Letter) && All(id.substr(3, 14), Digit) &&
           All(id.substr(17), LetterOrDigit);
}

GiftCodeSettings::Activity ReadActivity(simdjson::dom::element element, size_t index, std::string_view where) {
    const std::string path = "Activities[" + std::to_string(index) + "].";
    simdjson::dom::object object;
    // The path ends in a dot for joining member names; it is cut off here, giving "Activities[0]
    // is not an object".
    if (element.get_object().get(object) != simdjson::SUCCESS) Fail(where, path.substr(0, path.size() - 1) + " is not an object");
    GiftCodeSettings::Activity activity;
    activity.Id = StringAt(object, "Id", path, where);
    if (!IsActivityId(activity.Id)) {
        Fail(where, path + "Id must be three letters, a 14-digit date and time and three letters or digits");
    }
    activity.Name = StringAt(object, "Name", path, where);
    simdjson::dom::array rewards;
    if (object["Rewards"].get_array().get(rewards) != simdjson::SUCCESS) Fail(where, path + "Rewards is missing or not a list");
    size_t r = 0;
    for (simdjson::dom::element entry : rewards) {
        // Gives paths such as "Activities[0].Rewards[1].", to which the member's name is added.
        const std::string at = path + "Rewards[" + std::to_string(r++) + "].";
        simdjson::dom::object reward;
        if (entry.get_object().get(reward) != simdjson::SUCCESS) Fail(where, at.substr(0, at.size() - 1) + " is not an object");
        int64_t id = 0;
        if (reward["Id"].get_int64().get(id) != simdjson::SUCCESS) Fail(where, at + "Id is missing or not a whole number");
        const double num = NumberAt(reward, "Num", at, where);
        if (!(num > 0)) Fail(where, at + "Num must be above 0");
        activity.Rewards.push_back({static_cast<int32_t>(id), num});
    }
    if (activity.Rewards.empty()) Fail(where, path + "Rewards is empty");
    return activity;
}

}  // namespace

// Adds what Parse cannot know: where the document lies. A relative CaFile is resolved through the
// assets, while an empty one stays empty, because that means the system's authorities.
GiftCodeSettings GiftCodeSettings::Read(const Assets& assets) {
    const auto text = assets.ReadText(kAddress);
    if (!text) throw std::runtime_error(assets.PathOf(kAddress).string() + ": no such file");
    GiftCodeSettings settings = Parse(*text, assets.PathOf(kAddress).string());
    if (!settings.CaFile.empty() && std::filesystem::path(settings.CaFile).is_relative()) {
        settings.CaFile = assets.PathOf(settings.CaFile).string();
    }
    return settings;
}

GiftCodeSettings GiftCodeSettings::Parse(std::string_view json, std::string_view where) {
    // Must live until the end of the function, since the section and the values read from it are
    // views into the parsed document.
    const SettingsSection document(json, where, kMember);
    const simdjson::dom::object& section = document.Object();
    GiftCodeSettings settings;
    settings.ApiUrl = StringAt(section, "ApiUrl", "", where);
    if (settings.ApiUrl.rfind("https://", 0) != 0 || settings.ApiUrl.size() <= 8) {
        Fail(where, "ApiUrl must be an https:// address");
    }
    while (settings.ApiUrl.back() == '/') settings.ApiUrl.pop_back();
    settings.ClientId = StringAt(section, "ClientId", "", where);
    if (settings.ClientId.size() != 18 || !All(settings.ClientId, LowerOrDigit)) {
        Fail(where, "ClientId must be 18 lowercase letters and digits");
    }
    settings.NonceStr = StringAt(section, "NonceStr", "", where);
    if (settings.NonceStr.size() != 5 || !All(settings.NonceStr, UpperOrDigit)) {
        Fail(where, "NonceStr must be 5 uppercase letters and digits");
    }
    settings.CaFile = StringAt(section, "CaFile", "", where);
    settings.TimeoutSeconds = NumberAt(section, "TimeoutSeconds", "", where);
    if (!(settings.TimeoutSeconds > 0) || !std::isfinite(settings.TimeoutSeconds)) Fail(where, "TimeoutSeconds must be above 0");
    simdjson::dom::array activities;
    if (section["Activities"].get_array().get(activities) != simdjson::SUCCESS) {
        Fail(where, "Activities is missing or not a list");
    }
    for (simdjson::dom::element element : activities) {
        // The size before the push is the index of the campaign being read, which error messages
        // use.
        settings.Activities.push_back(ReadActivity(element, settings.Activities.size(), where));
    }
    // Counted after reading, so a malformed campaign is reported before a wrong number of them.
    if (settings.Activities.size() != kActivities) {
        Fail(where, "Activities must hold 3 campaigns, holds " + std::to_string(settings.Activities.size()));
    }
    return settings;
}

}  // namespace host
