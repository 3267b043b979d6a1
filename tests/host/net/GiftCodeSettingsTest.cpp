// The gift-code settings: the bundled ones read whole, and each malformed value stops the
// build's data with the member that is wrong.
#include "host/Files.h"
#include "host/net/GiftCodeSettings.h"

#include <gtest/gtest.h>

namespace {

// The tests below alter this text by exact match, down to the line break and indentation before
// the third activity, so reformatting it means changing their search strings too. An activity id
// here is three letters, fourteen digits and three closing characters: ABC, 20260101120000, X1Y.
const std::string kValid = R"({"GiftCode": {"ApiUrl": "https://gift.example/", "ClientId": "abcdefgh0123456789",
  "NonceStr": "AB12C", "CaFile": "", "TimeoutSeconds": 5,
  "Activities": [{"Id": "ABC20260101120000X1Y", "Name": "a", "Rewards": [{"Id": 10002, "Num": 100}]},
                 {"Id": "DEF20260101120000ZZZ", "Name": "b", "Rewards": [{"Id": 10002, "Num": 2000}, {"Id": 10001, "Num": 100000}]},
                 {"Id": "GHI20260101120000123", "Name": "c", "Rewards": [{"Id": 10009, "Num": 1}]}]}})";

// Swaps the first occurrence of `from` in a fresh copy of kValid, so one case never affects the
// next. `from` must occur in the text: otherwise find gives npos and replace throws
// std::out_of_range, which is not a runtime_error and so is not mistaken for a refusal by the test
// that catches those.
std::string With(const std::string& from, const std::string& to) {
    std::string text = kValid;
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(GiftCodeSettings, TheBundledSettingsReadWhole) {
    const host::GiftCodeSettings s = host::GiftCodeSettings::Read(host::Assets(MG_DEFAULT_ASSETS));
    // rfind with position 0 can match at the very start alone, which makes this a "starts with"
    // check.
    EXPECT_EQ(s.ApiUrl.rfind("https://", 0), 0u);
    EXPECT_EQ(s.ClientId.size(), 18u);
    EXPECT_EQ(s.NonceStr.size(), 5u);
    ASSERT_EQ(s.Activities.size(), 3u);
    EXPECT_EQ(s.CaFile, "");
}

TEST(GiftCodeSettings, ReadsEveryMemberAndDropsATrailingSlash) {
    const host::GiftCodeSettings s = host::GiftCodeSettings::Parse(kValid, "t");
    EXPECT_EQ(s.ApiUrl, "https://gift.example");
    EXPECT_EQ(s.TimeoutSeconds, 5.0);
    ASSERT_EQ(s.Activities.size(), 3u);
    EXPECT_EQ(s.Activities[1].Id, "DEF20260101120000ZZZ");
    ASSERT_EQ(s.Activities[1].Rewards.size(), 2u);
    EXPECT_EQ(s.Activities[1].Rewards[1].Id, 10001);
    EXPECT_EQ(s.Activities[1].Rewards[1].Num, 100000.0);
}

TEST(GiftCodeSettings, AMalformedValueNamesItsMember) {
    struct Case {
        std::string from, to, fragment;
    };
    // Each case breaks one rule of the valid text. The first bad activity id has thirteen digits
    // instead of fourteen, while the second keeps the full twenty characters but puts a digit
    // where the third letter belongs. An empty `to` deletes the matched text; the case that drops
    // a campaign also removes the comma before it, so the JSON stays well formed and the count of
    // 2 is what gets refused.
    for (const Case& c : {Case{"https://gift.example/", "http://gift.example", "GiftCode.ApiUrl"},
                          Case{"abcdefgh0123456789", "ABCDEFGH0123456789", "GiftCode.ClientId"},
                          Case{"abcdefgh0123456789", "abc", "GiftCode.ClientId"},
                          Case{"AB12C", "ab12c", "GiftCode.NonceStr"},
                          Case{"\"TimeoutSeconds\": 5", "\"TimeoutSeconds\": 0", "GiftCode.TimeoutSeconds"},
                          Case{"ABC20260101120000X1Y", "ABC2026010112000X1Y", "GiftCode.Activities[0].Id"},
                          Case{"DEF20260101120000ZZZ", "DE120260101120000ZZZ", "GiftCode.Activities[1].Id"},
                          Case{"{\"Id\": 10009, \"Num\": 1}", "{\"Id\": 10009, \"Num\": -1}", "Activities[2].Rewards[0].Num"},
                          Case{"\"Name\": \"c\",", "", "Activities[2].Name"},
                          Case{",\n                 {\"Id\": \"GHI20260101120000123\", \"Name\": \"c\", \"Rewards\": [{\"Id\": 10009, \"Num\": 1}]}", "",
                               "Activities must hold 3 campaigns, holds 2"},
                          Case{"\"CaFile\": \"\",", "", "GiftCode.CaFile"}}) {
        SCOPED_TRACE(c.to);
        try {
            host::GiftCodeSettings::Parse(With(c.from, c.to), "settings.json");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            // The message must open with the name given to Parse, so that a reader knows which
            // document holds the faulty member.
            EXPECT_EQ(std::string(e.what()).rfind("settings.json: ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
