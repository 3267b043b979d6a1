/*
 * Reads the timing and behaviour of the local video from the settings document, starting from the
 * defaults and overwriting only what is present. Read supplies the text and Parse does the work,
 * using ReadSeconds for the four times and BehaviourNamed for the mode. Absent fields are accepted
 * silently, while present but unusable ones throw.
 */
#include "host/ads/StandInVideoSettings.h"

#include "host/Files.h"
#include "host/SettingsSection.h"

#include <simdjson.h>

#include <stdexcept>
#include <string>

namespace host {

namespace {

constexpr const char* kAddress = "settings.json";
constexpr const char* kWhere = "RewardedVideo.LocalStandIn";

// An absent field leaves `into` untouched, but a present null or string is an error. Whole numbers
// are accepted as well: 2 is stored as 2.0, 0 is allowed and -1 throws.
void ReadSeconds(const simdjson::dom::object& standIn, const char* name, double& into, std::string_view where) {
    simdjson::dom::element value;
    if (standIn[name].get(value) != simdjson::SUCCESS) return;  // keeps the default
    double seconds = 0;
    if (value.get_double().get(seconds) != simdjson::SUCCESS || seconds < 0) {
        throw std::runtime_error(std::string(where) + ": " + kWhere + "." + name + " must be a number of seconds, 0 or more");
    }
    into = seconds;
}

// The match is exact and case-sensitive, so "nofill" throws. A new Behaviour value needs a line
// here and a place in the message.
LocalRewardedVideo::Behaviour BehaviourNamed(std::string_view name, std::string_view where) {
    using B = LocalRewardedVideo::Behaviour;
    if (name == "Normal") return B::Normal;
    if (name == "NoFill") return B::NoFill;
    if (name == "PlayFail") return B::PlayFail;
    if (name == "CloseEarly") return B::CloseEarly;
    throw std::runtime_error(std::string(where) + ": " + kWhere + ".Behaviour \"" + std::string(name) +
                             "\" is not one of Normal, NoFill, PlayFail, CloseEarly");
}

}  // namespace

StandInVideoSettings StandInVideoSettings::Read(const Assets& assets) {
    const auto text = assets.ReadText(kAddress);
    if (!text) throw std::runtime_error(assets.PathOf(kAddress).string() + ": no such file");
    return Parse(*text, assets.PathOf(kAddress).string());
}

StandInVideoSettings StandInVideoSettings::Parse(std::string_view json, std::string_view where) {
    // The RewardedVideo member itself is required: without it this constructor throws, and the
    // defaults below are not reached.
    const SettingsSection document(json, where, "RewardedVideo");
    StandInVideoSettings settings;
    simdjson::dom::element member;
    // Absence returns the defaults, whereas a LocalStandIn that is present but not an object
    // throws below.
    if (document.Object()["LocalStandIn"].get(member) != simdjson::SUCCESS) return settings;
    simdjson::dom::object standIn;
    if (member.get_object().get(standIn) != simdjson::SUCCESS) {
        throw std::runtime_error(std::string(where) + ": " + kWhere + " must be an object");
    }
    ReadSeconds(standIn, "LoadSeconds", settings.timing.loadSeconds, where);
    ReadSeconds(standIn, "RetrySeconds", settings.timing.retrySeconds, where);
    ReadSeconds(standIn, "PlaySeconds", settings.timing.playSeconds, where);
    ReadSeconds(standIn, "CloseAfterSeconds", settings.timing.closeAfterSeconds, where);
    simdjson::dom::element behaviour;
    // Without this field the behaviour stays Normal.
    if (standIn["Behaviour"].get(behaviour) == simdjson::SUCCESS) {
        std::string_view name;
        if (behaviour.get_string().get(name) != simdjson::SUCCESS) {
            throw std::runtime_error(std::string(where) + ": " + kWhere + ".Behaviour must be a string");
        }
        settings.behaviour = BehaviourNamed(name, where);
    }
    return settings;
}

}  // namespace host
