// Gift-code redemption: the code goes, signed, to the gift-code service over HTTPS; a code the
// service accepts pays its campaign's reward into the inventory and shows it in the reward
// pop-up, a refusal shows the service's message. The requests belong to this service, not to
// the pop-up that sent them, so closing the pop-up never loses a reward the service granted;
// they are cancelled only when the service itself goes at the end of the run.
#pragma once

#include "host/Event.h"
#include "host/net/GiftCodeSettings.h"
#include "state/ItemBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host::net {
class HttpClient;
struct HttpResult;
}  // namespace host::net

namespace mg {

class MainManager;
struct GiftBase;

class GiftCodeManager {
public:
    // The service's path under the configured address.
    static constexpr std::string_view kSubmitPath = "/api/v1.0/cdk/game/submit-simple";

    GiftCodeManager(MainManager& main, host::net::HttpClient& http, host::GiftCodeSettings settings);
    GiftCodeManager(const GiftCodeManager&) = delete;
    GiftCodeManager& operator=(const GiftCodeManager&) = delete;

    // SHA-1 of the timestamp in decimal, the nonce and the client id, as 40 lowercase hex digits.
    static std::string GetSign(int64_t timestamp, std::string_view nonceStr, std::string_view clientId);
    // The request's JSON body for `code` sent by `characterId` at `timestamp`.
    std::string RequestBody(std::string_view code, std::string_view characterId, int64_t timestamp) const;
    // Sends `code` now; the answer is handled on a later frame. A second call while one runs
    // sends a second request.
    void StartRequest(std::string_view code, std::string_view characterId);
    // Requests still waiting for their answer.
    size_t Running() const { return requests_.size(); }

    // Where the player's account id at the platform comes from (the signed-in profile's open
    // id). Without one the id is empty and the service decides.
    void SetAccountSource(std::function<std::string()> source) { accountSource_ = std::move(source); }
    std::string AccountId() const { return accountSource_ ? accountSource_() : std::string(); }
    const host::GiftCodeSettings& Settings() const { return settings_; }

    // Raised right after a redemption has put items into the inventory (the reward pop-up is
    // open by then): the one place to hook what must follow a paid gift code, such as a save.
    host::Event GiftRewardEvent;

private:
    void OnResponse(uint64_t id, const host::net::HttpResult& result);
    void Pay(const GiftBase& gift);

    MainManager& main_;
    host::net::HttpClient& http_;
    host::GiftCodeSettings settings_;
    std::function<std::string()> accountSource_;
    uint64_t nextId_ = 1;
    std::map<uint64_t, host::Subscription> requests_;
};

}  // namespace mg
