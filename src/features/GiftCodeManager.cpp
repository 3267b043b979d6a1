/*
 * Signs a gift code, posts it and, when the answer arrives, pays the reward or shows a tip.
 * StartRequest stores the subscription of each request in requests_ under its own id, and
 * OnResponse drops that entry before it reads the body through GiftBase::Parse. A success goes on
 * to Pay, which takes the rewards from the configured campaign or, when the campaign is not
 * configured, from the list in the answer.
 */
#include "features/GiftCodeManager.h"

#include "config/Tables.h"
#include "features/GiftBase.h"
#include "host/Clock.h"
#include "host/JsonWriter.h"
#include "host/Log.h"
#include "host/net/HttpClient.h"
#include "host/net/Sha1.h"
#include "rules/MainManager.h"

#include <charconv>
#include <optional>

namespace mg {

namespace {

// The item id a reward entry names: a whole decimal number and nothing else.
std::optional<int32_t> ItemIdOf(std::string_view name) {
    int32_t id = 0;
    // from_chars accepts no leading blank or plus sign and reports overflow, and the end check
    // below turns away trailing characters: "12" gives 12, while "12a", " 12" and "3000000000"
    // give nothing.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// What the player is told when the answer carries no message of the service's own.
std::string FailureTip(const host::net::HttpResult& result) {
    // A transferred result means a server did answer, so the player is not sent to check the
    // network.
    if (result.transferred) return "兑换失败（服务器错误：" + result.error + "）";
    return "兑换失败，请检查网络（" + result.error + "）";
}

}  // namespace

GiftCodeManager::GiftCodeManager(MainManager& main, host::net::HttpClient& http, host::GiftCodeSettings settings)
    : main_(main), http_(http), settings_(std::move(settings)) {}

std::string GiftCodeManager::GetSign(int64_t timestamp, std::string_view nonceStr, std::string_view clientId) {
    // The parts are joined without separators and their order matters: timestamp 17, nonce "ab"
    // and client id "c" hash the text "17abc".
    return host::net::Sha1Hex(std::to_string(timestamp) + std::string(nonceStr) + std::string(clientId));
}

std::string GiftCodeManager::RequestBody(std::string_view code, std::string_view characterId, int64_t timestamp) const {
    std::string body = "{\"client_id\":";
    // The literals here put no quotes around string values; AppendEscaped has to supply them
    // together with the escapes.
    host::JsonWriter::AppendEscaped(body, settings_.ClientId);
    body += ",\"gift_code\":";
    host::JsonWriter::AppendEscaped(body, code);
    body += ",\"character_id\":";
    host::JsonWriter::AppendEscaped(body, characterId);
    body += ",\"nonce_str\":";
    host::JsonWriter::AppendEscaped(body, settings_.NonceStr);
    body += ",\"timestamp\":" + std::to_string(timestamp) + ",\"sign\":";
    // The signature covers the same timestamp, nonce and client id that the body carries, so a
    // change to one has to reach both.
    host::JsonWriter::AppendEscaped(body, GetSign(timestamp, settings_.NonceStr, settings_.ClientId));
    return body + "}";
}

void GiftCodeManager::StartRequest(std::string_view code, std::string_view characterId) {
    const int64_t timestamp = main_.Clock().UnixSeconds();
    host::net::HttpPost post{settings_.ApiUrl + std::string(kSubmitPath),
                             {{"Content-Type", "application/json"}},
                             RequestBody(code, characterId, timestamp)};
    const uint64_t id = nextId_++;
    // The callback finds its entry by id, so two requests for the same code stay apart. It has to
    // run after this emplace: an answer handled inside Post would erase nothing and leave the
    // entry counted as running.
    requests_.emplace(id, http_.Post(std::move(post), [this, id](const host::net::HttpResult& r) { OnResponse(id, r); }));
}

void GiftCodeManager::OnResponse(uint64_t id, const host::net::HttpResult& result) {
    // Dropped first, so that Running() is right on each of the exits below.
    requests_.erase(id);
    host::Log& log = main_.Log();
    Presentation& shown = main_.Presenter();
    if (result.Succeeded()) {
        log.Info("API request succeeded");
        log.Info(result.body);
        const std::optional<GiftBase> gift = GiftBase::Parse(result.body);
        if (!gift) {
            // A success whose answer cannot be read pays nothing rather than guessing.
            log.Error("兑换码：服务器的回复不是 JSON 对象，未发放奖励");
            shown.ShowTip("兑换失败（服务器的回复无法识别）");
            return;
        }
        shown.ShowTip("兑换成功");
        Pay(*gift);
        return;
    }
    log.Info("API request failed: " + result.error);
    log.Info(result.body);
    const std::optional<GiftBase> gift = GiftBase::Parse(result.body);
    if (gift) log.Info(gift->ToString());
    // No connection or a proxy's own page: no message of the service to show, so say what failed.
    shown.ShowTip(gift && !gift->message.empty() ? gift->message : FailureTip(result));
}

void GiftCodeManager::Pay(const GiftBase& gift) {
    std::vector<ItemBase> paid;
    const auto add = [&](int32_t itemId, double num) {
        const std::vector<ItemBase> got = main_.AddItem(itemId, num);
        paid.insert(paid.end(), got.begin(), got.end());
    };
    const host::GiftCodeSettings::Activity* activity = nullptr;
    for (const auto& a : settings_.Activities) {
        // The search does not stop at a match, so among activities with the same id the last one
        // counts.
        if (a.Id == gift.activity_id) activity = &a;
    }
    if (activity != nullptr) {
        // A configured campaign pays what the settings say; the answer's own item list is not
        // read.
        for (const auto& reward : activity->Rewards) add(reward.Id, reward.Num);
    } else {
        for (const GiftItem& item : gift.content_obj) {
            const std::optional<int32_t> itemId = ItemIdOf(item.name);
            if (!itemId || main_.Tables().TbItemConfig().GetOrDefault(*itemId) == nullptr) {
                // The rest of the list is not paid: an entry the game cannot read ends the payout.
                main_.Log().Error("兑换码奖励的道具\"" + item.name + "\"不是已知的道具编号，其后的奖励未发放");
                break;
            }
            add(*itemId, item.number);
        }
    }
    // The pop-up opens even when the list is empty, while the event is raised only if AddItem
    // reported something.
    main_.Presenter().OpenCommonRewardPop(paid);
    if (!paid.empty()) GiftRewardEvent.Invoke();
}

}  // namespace mg
