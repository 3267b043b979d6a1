/*
 * Runs the account service's calls as chains of lambdas, each step started from the answer to the
 * one before; both chains end in StartPlayTimeCheck once a fresh profile arrives. The play-time
 * service answers separately through Callback, which leads to OnStatus, where status_ changes. The
 * lambdas capture the raw this, so each is tied to alive_ and does nothing once the manager is
 * destroyed.
 */
#include "framework/LoginManager.h"

#include "host/Log.h"

namespace mg {

namespace hp = host::platform;

// Stands ahead of its uses because its return type is deduced from the body. The wrapper holds a
// weak reference, so a pending answer does not keep alive_ going. Nested steps need a Guarded of
// their own: the outer check may have passed long before the inner answer arrives.
template <class F>
auto LoginManager::Guarded(F f) {
    return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) mutable {
        if (alive.expired()) return;
        f(std::forward<decltype(args)>(args)...);
    };
}

// Members are initialised in declaration order, so ClientId is ready when config reads it. The
// Init calls wait for the body because OnStatus uses services_ and status_, which must exist
// should a status arrive during Init.
LoginManager::LoginManager(std::string clientId, Services services)
    : ClientId(std::move(clientId)),
      config{ClientId, true, true},
      Callback([alive = std::weak_ptr<bool>(alive_), this](int32_t code, const std::string& message) {
          if (!alive.expired()) OnStatus(code, message);
      }),
      services_(std::move(services)) {
    services_.signIn.Init(ClientId, true, true);
    services_.playTime.Init(config, Callback);
}

LoginManager::~LoginManager() = default;

void LoginManager::TryLogin() {
    services_.signIn.GetAccessToken(Guarded([this](hp::SignInAnswer<std::string> token) {
        if (std::holds_alternative<std::string>(token)) {
            services_.log.Info("已登录");
        } else {
            services_.log.Info("当前未登录");
            Login();
        }
        services_.signIn.GetCachedProfile(Guarded([this](hp::SignInAnswer<hp::SignInProfile> cached) {
            if (const auto* failure = std::get_if<hp::SignInFailure>(&cached)) {
                services_.log.Error("读取登录信息失败: " + failure->message);
                return;
            }
            // Stays in proInfo_ even when the fetch below fails; the fresh profile only supplies
            // the open id.
            proInfo_ = std::get<hp::SignInProfile>(cached);
            services_.signIn.FetchProfile(Guarded([this](hp::SignInAnswer<hp::SignInProfile> fresh) {
                if (const auto* failure = std::get_if<hp::SignInFailure>(&fresh)) {
                    services_.log.Error("获取玩家信息失败: " + failure->message);
                    return;
                }
                StartPlayTimeCheck(std::get<hp::SignInProfile>(fresh));
            }));
        }));
    }));
}

void LoginManager::Login() {
    services_.signIn.SignIn(Guarded([this](hp::SignInAnswer<std::string> answer) {
        if (std::holds_alternative<std::string>(answer)) {
            services_.log.Info("登录成功");
        } else {
            const hp::SignInFailure& failure = std::get<hp::SignInFailure>(answer);
            // The code is optional: without one only the message is logged, and a cancellation
            // cannot be recognised.
            if (failure.code) {
                services_.log.Error("encounter exception:" + std::to_string(*failure.code) + " message:" + failure.message);
                if (*failure.code == hp::kSignInCancelled) {
                    services_.log.Info("登录取消");
                    if (services_.quit) services_.quit();
                }
            } else {
                services_.log.Error("登录失败: " + failure.message);
            }
        }
        services_.signIn.FetchProfile(Guarded([this](hp::SignInAnswer<hp::SignInProfile> fresh) {
            if (const auto* failure = std::get_if<hp::SignInFailure>(&fresh)) {
                services_.log.Error("获取玩家信息失败: " + failure->message);
                return;
            }
            const hp::SignInProfile& profile = std::get<hp::SignInProfile>(fresh);
            services_.log.Info("登录成功: " + profile.ToJson());
            StartPlayTimeCheck(profile);
        }));
    }));
}

void LoginManager::StartPlayTimeCheck(const hp::SignInProfile& profile) {
    services_.playTime.StartUp(profile.openId, true);
}

void LoginManager::OnStatus(int32_t code, const std::string& message) {
    services_.log.Info("code: " + std::to_string(code) + " error Message: " + message);
    // Codes not listed leave status_ as it was, and so does 9002. For example, 500 and then 1030
    // moves it from Logined to CantLogin.
    switch (code) {
        case 500: status_ = AntiAddictionStatus::Logined; break;
        case 0:
        case 1000:
        case 1001: status_ = AntiAddictionStatus::NotLogin; break;
        case 1030:
        case 1050: status_ = AntiAddictionStatus::CantLogin; break;
        case 9002:
            if (services_.quit) services_.quit();
            break;
        default: break;
    }
}

}  // namespace mg
