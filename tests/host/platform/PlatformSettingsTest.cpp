// The platform settings of settings.json: the bundled ones read as an adult account with a
// valid client id; a tester's minor rules are read; a faulty member is named.
#include "host/Files.h"
#include "host/platform/PlatformSettings.h"

#include <gtest/gtest.h>

namespace host::platform {
namespace {

// The %s is a marker that Doc replaces, not a printf format. It stands after the last member and
// before the closing braces, so added text must begin with its own comma.
constexpr const char* kBase = R"({"Platform": {"ClientId": "mg7k2q9x4w1p8r3t6z",
    "PrivacyPolicyUrl": "https://example.com/p" %s}})";

// Puts `extra` in place of the two characters of the marker. Doc can add members but not change
// the two already there, so the cases with a bad ClientId or address, or without Platform, spell
// out their whole document.
std::string Doc(const std::string& extra) {
    std::string d = kBase;
    d.replace(d.find("%s"), 2, extra);
    return d;
}

TEST(PlatformSettingsTest, TheBundledSettingsAreAnAdultAccount) {
    const PlatformSettings s = PlatformSettings::Read(Assets(MG_DEFAULT_ASSETS));
    EXPECT_EQ(s.ClientId.size(), 18u);
    EXPECT_FALSE(s.playTime.minor);
    EXPECT_FALSE(s.playTime.stopsVerification);
    EXPECT_FALSE(s.signInCancels);
    EXPECT_EQ(s.PrivacyPolicyUrl.rfind("https://", 0), 0u);
}

TEST(PlatformSettingsTest, ReadsATestersRulesAndNamesAFaultyMember) {
    // The hours 8 and 22 and the 90 minutes are given explicitly and read back below, which shows
    // that the tester's values reach playTime unchanged.
    const PlatformSettings minor = PlatformSettings::Parse(
        Doc(R"(, "SignIn": {"Cancel": true}, "PlayTime": {"Account": "minor", "AllowedFromHour": 8,
            "AllowedToHour": 22, "MinutesPerDay": 90, "StopVerification": true})"),
        "t");
    EXPECT_TRUE(minor.signInCancels);
    EXPECT_TRUE(minor.playTime.minor);
    EXPECT_TRUE(minor.playTime.stopsVerification);
    EXPECT_EQ(minor.playTime.allowedFromHour, 8);
    EXPECT_EQ(minor.playTime.allowedToHour, 22);
    EXPECT_EQ(minor.playTime.minutesPerDay, 90);

    struct Case {
        std::string doc;
        const char* fragment;
    };
    // Each document has one fault, and its fragment is the part of the message that identifies it.
    // AllowedFromHour 21 with AllowedToHour 20 is refused for the order of the two, though each is
    // an hour of the day. Cancel given as 1 shows that a number is not taken for a boolean.
    const Case cases[] = {
        {R"({"Platform": {"ClientId": "SHORT", "PrivacyPolicyUrl": "https://e"}})", "Platform.ClientId must be 18"},
        {R"({"Platform": {"ClientId": "mg7k2q9x4w1p8r3t6z", "PrivacyPolicyUrl": "e.com"}})", "Platform.PrivacyPolicyUrl"},
        {Doc(R"(, "PlayTime": {"Account": "child"})"), "Platform.PlayTime.Account"},
        {Doc(R"(, "PlayTime": {"AllowedFromHour": 21, "AllowedToHour": 20})"), "AllowedToHour must come after"},
        {Doc(R"(, "PlayTime": {"MinutesPerDay": -1})"), "Platform.PlayTime.MinutesPerDay"},
        {Doc(R"(, "SignIn": {"Cancel": 1})"), "Platform.SignIn.Cancel must be true or false"},
        {R"({"RewardedVideo": {}})", "Platform is missing"},
    };
    for (const Case& c : cases) {
        try {
            PlatformSettings::Parse(c.doc, "settings.json");
            // Reached when Parse did not throw; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted " << c.doc;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace host::platform
