// The local sign-in stand-in: nobody is signed in on a fresh installation; the interactive
// sign-in shows its screen, and the player's answer decides; the first sign-in creates the
// open id, which stays the same for every later sign-in; profile queries made before the
// sign-in answer with it; a tester's setting makes every sign-in a cancelled one.
#include "MemoryStore.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/platform/LocalSignInService.h"
#include "host/platform/SignInPrompt.h"

#include <gtest/gtest.h>

namespace host::platform {
namespace {

// The sign-in screen, answered by the test.
class HeldPrompt final : public SignInPrompt {
public:
    void Show(std::function<void(bool)> done) override {
        ++shown;
        pending = std::move(done);
    }
    void Answer(bool signedIn) {
        auto done = std::move(pending);
        pending = nullptr;
        done(signedIn);
    }
    int shown = 0;
    std::function<void(bool)> pending;
};

class SignInTest : public ::testing::Test {
protected:
    test::MemoryStore store;
    SeededRandom random{7};
    Log log;
    HeldPrompt prompt;

    LocalSignInService Make(bool cancels = false) {
        LocalSignInService s(LocalSignInService::Settings{cancels}, store, random, log, &prompt);
        s.Init("mg7k2q9x4w1p8r3t6z", true, true);
        return s;
    }
    static std::optional<int32_t> CodeOf(const SignInAnswer<std::string>& a) {
        const auto* f = std::get_if<SignInFailure>(&a);
        return f ? f->code : std::nullopt;
    }
};

TEST_F(SignInTest, TheFirstSignInCreatesTheOpenIdOnceAndLaterStartsAreSilent) {
    LocalSignInService s = Make();
    std::optional<SignInAnswer<std::string>> token;
    s.GetAccessToken([&](SignInAnswer<std::string> a) { token = a; });
    EXPECT_FALSE(token) << "answers wait for the next frame";
    s.Update();
    ASSERT_TRUE(token);
    EXPECT_TRUE(std::holds_alternative<SignInFailure>(*token)) << "nobody is signed in yet";

    std::optional<SignInAnswer<SignInProfile>> cached;
    s.GetCachedProfile([&](SignInAnswer<SignInProfile> a) { cached = a; });
    s.Update();
    EXPECT_FALSE(cached) << "the profile waits for a sign-in";

    std::optional<SignInAnswer<std::string>> signedIn;
    std::optional<SignInAnswer<std::string>> again;
    s.SignIn([&](SignInAnswer<std::string> a) { signedIn = a; });
    s.SignIn([&](SignInAnswer<std::string> a) { again = a; });
    ASSERT_EQ(prompt.shown, 1) << "one screen for both";
    prompt.Answer(true);
    s.Update();
    ASSERT_TRUE(signedIn);
    EXPECT_TRUE(std::holds_alternative<std::string>(*signedIn));
    ASSERT_TRUE(again);
    EXPECT_TRUE(std::holds_alternative<std::string>(*again));
    ASSERT_TRUE(cached);
    const std::string id = std::get<SignInProfile>(*cached).openId;
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id, s.OpenId());

    // A later start on the same installation: signed in silently, the same open id.
    LocalSignInService later = Make();
    token.reset();
    later.GetAccessToken([&](SignInAnswer<std::string> a) { token = a; });
    std::optional<SignInAnswer<SignInProfile>> fetched;
    later.FetchProfile([&](SignInAnswer<SignInProfile> a) { fetched = a; });
    later.Update();
    EXPECT_TRUE(std::holds_alternative<std::string>(*token));
    ASSERT_TRUE(fetched);
    EXPECT_EQ(std::get<SignInProfile>(*fetched).openId, id);
    later.SignIn([](SignInAnswer<std::string>) {});
    prompt.Answer(true);
    later.Update();
    EXPECT_EQ(later.OpenId(), id) << "made once per installation";
    EXPECT_FALSE(log.Contains(std::get<std::string>(*token))) << "the token is never logged";
}

TEST_F(SignInTest, CancellingOnTheScreenOrByTheSettingAnswers80002) {
    LocalSignInService s = Make();
    std::optional<SignInAnswer<std::string>> answer;
    s.SignIn([&](SignInAnswer<std::string> a) { answer = a; });
    prompt.Answer(false);
    s.Update();
    ASSERT_TRUE(answer);
    EXPECT_EQ(CodeOf(*answer), kSignInCancelled);
    EXPECT_FALSE(s.SignedIn());
    EXPECT_TRUE(s.OpenId().empty());

    LocalSignInService cancelling = Make(true);
    answer.reset();
    cancelling.SignIn([&](SignInAnswer<std::string> a) { answer = a; });
    EXPECT_EQ(prompt.shown, 1) << "no screen when the setting cancels";
    cancelling.Update();
    ASSERT_TRUE(answer);
    EXPECT_EQ(CodeOf(*answer), kSignInCancelled);
}

}  // namespace
}  // namespace host::platform
