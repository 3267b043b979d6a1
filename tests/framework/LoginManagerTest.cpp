// The sign-in steps and the status handler: the silent sign-in with and without a token, the
// interactive one with each kind of failure, failures that end the steps, every status code
// of the play-time service, and answers that come after the manager is gone.
#include "framework/LoginManager.h"
#include "host/Log.h"

#include <gtest/gtest.h>

#include <deque>

namespace mg {
namespace {

namespace hp = host::platform;

// A sign-in service whose answers the test sets beforehand and delivers with Deliver().
class ScriptedSignIn final : public hp::SignInService {
public:
    // The four canned answers are copied when a request is made, not when it is delivered, so a
    // test has to set them before it calls the manager. The cached and fresh profiles carry
    // different ids on purpose: the id that turns up later tells which of the two was used.
    hp::SignInAnswer<std::string> token = std::string("secret-token");
    hp::SignInAnswer<hp::SignInProfile> cached = hp::SignInProfile{"cached-id", "甲"};
    hp::SignInAnswer<hp::SignInProfile> fresh = hp::SignInProfile{"fresh-id", "甲"};
    hp::SignInAnswer<std::string> interactive = std::string("secret-token-2");
    int signIns = 0;
    std::string clientId;
    bool mainland = false;

    void Init(const std::string& id, bool mainlandChina, bool) override {
        clientId = id;
        mainland = mainlandChina;
    }
    // Requests are only queued here, never answered from inside the call, so the manager finishes
    // the method that asked before it sees a result.
    void GetAccessToken(std::function<void(hp::SignInAnswer<std::string>)> a) override { Later(std::move(a), token); }
    void GetCachedProfile(std::function<void(hp::SignInAnswer<hp::SignInProfile>)> a) override { Later(std::move(a), cached); }
    void FetchProfile(std::function<void(hp::SignInAnswer<hp::SignInProfile>)> a) override { Later(std::move(a), fresh); }
    void SignIn(std::function<void(hp::SignInAnswer<std::string>)> a) override {
        // Counted at the request, so an interactive sign-in that later fails still counts.
        ++signIns;
        Later(std::move(a), interactive);
    }
    // Delivers every answer, including those asked for while delivering.
    void Deliver() {
        while (!due.empty()) {
            // Moved out and popped before the call, because an answer may ask for the next step
            // and push onto this same queue. The loop then goes on until a chain of requests has
            // run dry.
            auto next = std::move(due.front());
            due.pop_front();
            next();
        }
    }
    std::deque<std::function<void()>> due;

private:
    template <class T>
    void Later(std::function<void(hp::SignInAnswer<T>)> a, hp::SignInAnswer<T> value) {
        // The closure holds its own copy of the value, so a test may change the answer fields
        // between two attempts without touching what is already queued.
        due.push_back([a = std::move(a), value] { a(value); });
    }
};

// Keeps what the manager hands over and never reports a status by itself. A test plays the
// service's part by calling the stored callback with a code.
class RecordingPlayTime final : public hp::PlayTimeService {
public:
    void Init(const hp::PlayTimeConfig& c, hp::PlayTimeCallback cb) override {
        config = c;
        callback = std::move(cb);
    }
    void StartUp(const std::string& openId, bool usePlatformAccount) override {
        // One entry per started check, in order, so both the number of checks and the profile id
        // behind each can be compared.
        checks.push_back(openId);
        EXPECT_TRUE(usePlatformAccount);
    }
    hp::PlayTimeConfig config;
    hp::PlayTimeCallback callback;
    std::vector<std::string> checks;
};

class LoginManagerTest : public ::testing::Test {
protected:
    // The services live in the fixture while the manager is a local of the test body, so the
    // manager is destroyed before them.
    ScriptedSignIn signIn;
    RecordingPlayTime playTime;
    host::Log log;
    int quits = 0;

    std::unique_ptr<LoginManager> Make() {
        // Quitting only raises a counter here, which lets the tests go on after a code that would
        // end the game.
        return std::make_unique<LoginManager>("mg7k2q9x4w1p8r3t6z",
                                              LoginManager::Services{signIn, playTime, log, [this] { ++quits; }});
    }
};

TEST_F(LoginManagerTest, CreationSetsUpBothServicesNotSignedIn) {
    auto login = Make();
    EXPECT_EQ(login->Status(), AntiAddictionStatus::NotLogin);
    EXPECT_EQ(signIn.clientId, "mg7k2q9x4w1p8r3t6z");
    EXPECT_TRUE(signIn.mainland);
    EXPECT_EQ(playTime.config.gameId, "mg7k2q9x4w1p8r3t6z");
    EXPECT_TRUE(playTime.config.usePlatformAccount);
    EXPECT_TRUE(playTime.config.showSwitchAccount);
    // Asserted rather than expected: calling an empty callback would throw, and the status tests
    // call it directly.
    ASSERT_TRUE(playTime.callback);
}

TEST_F(LoginManagerTest, ASignedInPlayerIsCheckedWithTheFreshProfile) {
    auto login = Make();
    login->TryLogin();
    signIn.Deliver();
    EXPECT_TRUE(log.Contains("已登录"));
    EXPECT_EQ(signIn.signIns, 0);
    ASSERT_TRUE(login->proInfo());
    EXPECT_EQ(login->proInfo()->openId, "cached-id");
    // The silent steps use two profiles: the cached one is kept in proInfo, the fresh one goes to
    // the play-time check. Swapping them would fail this line and the one above it.
    EXPECT_EQ(playTime.checks, std::vector<std::string>{"fresh-id"});
    EXPECT_FALSE(log.Contains("secret-token"));
}

TEST_F(LoginManagerTest, WithoutATokenTheInteractiveSignInRunsBesideTheSilentOne) {
    // Only the token request fails. The cached and fresh profiles still answer, so the silent
    // steps run to their end while the interactive sign-in starts as well.
    signIn.token = hp::SignInFailure{2001, "未登录"};
    auto login = Make();
    login->TryLogin();
    signIn.Deliver();
    EXPECT_TRUE(log.Contains("当前未登录"));
    EXPECT_EQ(signIn.signIns, 1);
    EXPECT_TRUE(log.Contains("登录成功: {\"openId\":\"fresh-id\""));
    EXPECT_EQ(playTime.checks.size(), 2u) << "both steps start the check";
    EXPECT_EQ(login->proInfo()->openId, "cached-id") << "Login leaves proInfo alone";
    // The interactive token begins with the same text as the silent one, so this single search
    // would find either of them in the log.
    EXPECT_FALSE(log.Contains("secret-token"));
}

TEST_F(LoginManagerTest, InteractiveFailures) {
    struct Case {
        const char* what;
        hp::SignInFailure failure;
        const char* line;
        int quits;
    };
    // Only code 80002 counts as a cancel: it quits and logs the extra cancel line. Code 3001 is
    // logged in the same form but quits nothing, and a failure without a code is logged by its
    // message.
    const Case cases[] = {
        {"cancelled", {80002, "用户取消"}, "encounter exception:80002 message:用户取消", 1},
        {"the service's other error", {3001, "网络错误"}, "encounter exception:3001 message:网络错误", 0},
        {"a failure without a code", {std::nullopt, "超时"}, "超时", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log, checks and quit counter are shared by the cases. Without these resets the cancel
        // line of the first case would still be found in the second, which expects none.
        log.ClearCapture();
        playTime.checks.clear();
        quits = 0;
        signIn.interactive = c.failure;
        auto login = Make();
        login->Login();
        signIn.Deliver();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(log.Contains("登录取消"), c.quits == 1);
        EXPECT_EQ(quits, c.quits);
        EXPECT_EQ(playTime.checks.size(), 1u) << "the steps go on with the profile";
    }
}

TEST_F(LoginManagerTest, AFailedProfileStepEndsTheSteps) {
    // The first attempt stops at the cached profile: proInfo stays empty, and the fresh profile,
    // though ready, never starts a check.
    signIn.cached = hp::SignInFailure{std::nullopt, "no cache"};
    auto login = Make();
    login->TryLogin();
    signIn.Deliver();
    EXPECT_FALSE(login->proInfo());
    EXPECT_TRUE(playTime.checks.empty());

    // The second attempt, on the same manager, gets past the cached profile and fails at the fresh
    // one. Silent and interactive sign-in are both queued before delivery, so the empty check list
    // covers the two paths at once.
    signIn.cached = hp::SignInProfile{"cached-id", "甲"};
    signIn.fresh = hp::SignInFailure{std::nullopt, "offline"};
    login->TryLogin();
    login->Login();
    signIn.Deliver();
    EXPECT_TRUE(login->proInfo());
    EXPECT_TRUE(playTime.checks.empty());
    EXPECT_TRUE(log.Contains("offline"));
}

TEST_F(LoginManagerTest, EveryStatusCode) {
    struct Case {
        int32_t code;
        AntiAddictionStatus status;
        int quits;
    };
    // Codes 9002 and 1234 leave the status as it was: the 500 sent beforehand sets Logined and it
    // stays so, with 9002 also asking to quit. The rows that expect NotLogin really change
    // something, since they too start from Logined.
    const Case cases[] = {
        {500, AntiAddictionStatus::Logined, 0},    {0, AntiAddictionStatus::NotLogin, 0},
        {1000, AntiAddictionStatus::NotLogin, 0},  {1001, AntiAddictionStatus::NotLogin, 0},
        {1030, AntiAddictionStatus::CantLogin, 0}, {1050, AntiAddictionStatus::CantLogin, 0},
        {9002, AntiAddictionStatus::Logined, 1},   {1234, AntiAddictionStatus::Logined, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        quits = 0;
        // A new manager for each code, so the status left by one case cannot carry over to the
        // next.
        auto login = Make();
        playTime.callback(500, "ok");  // signed in first, so a code that changes nothing shows
        log.ClearCapture();
        playTime.callback(c.code, "msg");
        EXPECT_EQ(login->Status(), c.status);
        EXPECT_EQ(quits, c.quits);
        EXPECT_TRUE(log.Contains("code: " + std::to_string(c.code) + " error Message: msg"));
    }
}

TEST_F(LoginManagerTest, AnswersAfterTheManagerIsGoneAreDropped) {
    auto login = Make();
    login->TryLogin();
    hp::PlayTimeCallback callback = playTime.callback;
    // The manager goes while its requests are still queued, so Deliver runs their answers with no
    // manager left to receive them.
    login.reset();
    signIn.Deliver();
    // With a live manager code 9002 raises the quit counter to 1, so a count of 0 shows the late
    // call was dropped.
    callback(9002, "late");
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(playTime.checks.empty());
}

}  // namespace
}  // namespace mg
