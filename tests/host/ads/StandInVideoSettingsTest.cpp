// The stand-in video's behaviour comes from the build settings: defaults when absent, every
// field read when present, and a located error for a value that cannot be meant.
#include "host/ads/StandInVideoSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace host {
namespace {

// Wraps the raw JSON text in standIn as the value of LocalStandIn inside a RewardedVideo object,
// so the argument must be valid JSON by itself, quotes included. An empty string leaves the key
// out altogether, which is a different document from one holding an empty object.
std::string Doc(const std::string& standIn) {
    return R"({"RewardedVideo": {"AppId": "a64f1c2e9b7d30", "AppKey": "3f9c2a7e1b6d4058a9e3c71f20b8d6e4",
               "PlacementId": "b64f1c3a77d1c0")" +
           (standIn.empty() ? std::string() : ", \"LocalStandIn\": " + standIn) + "}}";
}

TEST(StandInVideoSettings, WithoutTheObjectTheStandInPlaysNormallyWithItsDefaultTimes) {
    const StandInVideoSettings s = StandInVideoSettings::Parse(Doc(""), "settings.json");
    EXPECT_EQ(s.behaviour, LocalRewardedVideo::Behaviour::Normal);
    // Compared with a default-constructed Settings, not with literal numbers, so the defaults can
    // be changed in one place without breaking this test.
    EXPECT_DOUBLE_EQ(s.timing.playSeconds, LocalRewardedVideo::Settings{}.playSeconds);
    EXPECT_DOUBLE_EQ(s.timing.loadSeconds, LocalRewardedVideo::Settings{}.loadSeconds);
}

TEST(StandInVideoSettings, EveryFieldIsRead) {
    const StandInVideoSettings s = StandInVideoSettings::Parse(
        Doc(R"({"LoadSeconds": 0.5, "RetrySeconds": 2, "PlaySeconds": 30, "CloseAfterSeconds": 3, "Behaviour": "CloseEarly"})"),
        "settings.json");
    EXPECT_DOUBLE_EQ(s.timing.loadSeconds, 0.5);
    EXPECT_DOUBLE_EQ(s.timing.retrySeconds, 2.0);
    EXPECT_DOUBLE_EQ(s.timing.playSeconds, 30.0);
    EXPECT_DOUBLE_EQ(s.timing.closeAfterSeconds, 3.0);
    EXPECT_EQ(s.behaviour, LocalRewardedVideo::Behaviour::CloseEarly);
    // These documents hold Behaviour alone, so they also show that the time fields may be left out
    // one by one.
    EXPECT_EQ(StandInVideoSettings::Parse(Doc(R"({"Behaviour": "NoFill"})"), "s").behaviour,
              LocalRewardedVideo::Behaviour::NoFill);
    EXPECT_EQ(StandInVideoSettings::Parse(Doc(R"({"Behaviour": "PlayFail"})"), "s").behaviour,
              LocalRewardedVideo::Behaviour::PlayFail);
}

TEST(StandInVideoSettings, AValueThatCannotBeMeantNamesItsField) {
    // Each row pairs a faulty value with text the error must contain. The last row replaces the
    // whole object with an array, so no single field can be named.
    const struct {
        const char* standIn;
        const char* named;
    } cases[] = {
        {R"({"Behaviour": "Sometimes"})", "LocalStandIn.Behaviour"},
        {R"({"Behaviour": 1})", "LocalStandIn.Behaviour"},
        {R"({"PlaySeconds": -1})", "LocalStandIn.PlaySeconds"},
        {R"({"LoadSeconds": "soon"})", "LocalStandIn.LoadSeconds"},
        {R"([1, 2])", "LocalStandIn must be an object"},
    };
    for (const auto& c : cases) {
        try {
            StandInVideoSettings::Parse(Doc(c.standIn), "assets/settings.json");
            // Reached only when Parse returns. ADD_FAILURE does not leave the test, so the
            // remaining rows are still tried.
            ADD_FAILURE() << c.standIn << " was accepted";
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("assets/settings.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.named), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace host
