#include "host/platform/LocalSignInService.h"

#include "host/Log.h"
#include "host/Random.h"
#include "host/platform/PlatformStore.h"
#include "host/platform/SignInPrompt.h"

namespace host::platform {

namespace {
constexpr int32_t kNotSignedIn = 2001;
constexpr int32_t kNotInitialised = 2002;
}  // namespace

LocalSignInService::LocalSignInService(Settings settings, PlatformStore& store, Random& random, Log& log,
                                       SignInPrompt* prompt)
    : settings_(settings), store_(store), random_(random), log_(log), prompt_(prompt) {}

void LocalSignInService::Init(const std::string& clientId, bool mainlandChina, bool roundedCorners) {
    initialised_ = !clientId.empty();
    log_.Info(std::string("本地登录服务已启动") + (mainlandChina ? "（中国大陆）" : "") + (roundedCorners ? "（圆角）" : ""));
}

bool LocalSignInService::SignedIn() const { return store_.Get(kSignedInKey) == "1"; }

std::string LocalSignInService::OpenId() const { return store_.Get(kOpenIdKey); }

SignInProfile LocalSignInService::Profile() const {
    const std::string id = OpenId();
    return SignInProfile{id, "玩家" + id.substr(0, 6)};
}

// Stands for the platform's token: derived from the open id, never shown.
std::string LocalSignInService::Token() const { return "local." + OpenId(); }

void LocalSignInService::GetAccessToken(std::function<void(SignInAnswer<std::string>)> answer) {
    Later([this, answer = std::move(answer)] {
        if (!initialised_) return answer(SignInFailure{kNotInitialised, "登录服务未初始化"});
        if (!SignedIn()) return answer(SignInFailure{kNotSignedIn, "未登录"});
        answer(Token());
    });
}

void LocalSignInService::GetCachedProfile(std::function<void(SignInAnswer<SignInProfile>)> answer) {
    Later([this, answer = std::move(answer)]() mutable {
        if (SignedIn()) return answer(Profile());
        waitingProfiles_.push_back(std::move(answer));
    });
}

void LocalSignInService::FetchProfile(std::function<void(SignInAnswer<SignInProfile>)> answer) {
    GetCachedProfile(std::move(answer));
}

void LocalSignInService::SignIn(std::function<void(SignInAnswer<std::string>)> answer) {
    if (settings_.cancels) {
        Later([answer = std::move(answer)] { answer(SignInFailure{kSignInCancelled, "用户取消登录"}); });
        return;
    }
    if (prompt_ == nullptr) {
        Later([this, answer = std::move(answer)] { Finish(true, answer); });
        return;
    }
    // A sign-in asked for while the screen is up is answered with the player's choice there.
    signIns_.push_back(std::move(answer));
    if (prompting_) return;
    prompting_ = true;
    prompt_->Show([this](bool signedIn) {
        prompting_ = false;
        std::vector<std::function<void(SignInAnswer<std::string>)>> waiting;
        waiting.swap(signIns_);
        Later([this, signedIn, waiting = std::move(waiting)] {
            for (const auto& w : waiting) Finish(signedIn, w);
        });
    });
}

void LocalSignInService::Finish(bool signedIn, std::function<void(SignInAnswer<std::string>)> answer) {
    if (!signedIn) {
        answer(SignInFailure{kSignInCancelled, "用户取消登录"});
        return;
    }
    if (OpenId().empty()) {
        // Created once per installation: 32 hexadecimal digits from the random source.
        static constexpr char kHex[] = "0123456789abcdef";
        std::string id;
        for (int i = 0; i < 32; ++i) id += kHex[random_.Range(0, 15)];
        store_.Set(kOpenIdKey, id);
    }
    store_.Set(kSignedInKey, "1");
    answer(Token());
    std::vector<std::function<void(SignInAnswer<SignInProfile>)>> waiting;
    waiting.swap(waitingProfiles_);
    for (auto& w : waiting) w(Profile());
}

void LocalSignInService::Update() {
    // Answers may ask again; those wait for the next frame.
    std::vector<std::function<void()>> now;
    now.swap(due_);
    for (auto& answer : now) answer();
}

}  // namespace host::platform
