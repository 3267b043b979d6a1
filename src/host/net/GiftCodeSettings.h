// The gift-code service of this build: its address, the game's client id and nonce (both sign
// every request, so they are never logged), the three campaigns whose codes pay a fixed reward,
// and how the HTTPS client reaches the service (CA file, time limit). They come from
// "settings.json" of the bundled data, member "GiftCode".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Assets;

struct GiftCodeSettings {
    struct Reward {
        int32_t Id = 0;   // an item id
        double Num = 0;   // its amount
    };
    struct Activity {
        std::string Id;    // 20 characters: three letters, a 14-digit date and time, three letters or digits
        std::string Name;  // what the free-gift pop-up calls the campaign
        std::vector<Reward> Rewards;
    };

    std::string ApiUrl;    // "https://host[:port]", without the request path
    std::string ClientId;  // 18 lowercase letters and digits
    std::string NonceStr;  // 5 uppercase letters and digits
    std::vector<Activity> Activities;  // exactly three, in the service's order
    std::string CaFile;    // empty: the system's certificate authorities; relative: under the bundled data
    double TimeoutSeconds = 15.0;

    // Reads "settings.json" from the bundled data. A missing file, member or malformed value is
    // a fault of the build and throws std::runtime_error saying which.
    static GiftCodeSettings Read(const Assets& assets);
    // The same from the document's text; `where` names it in errors.
    static GiftCodeSettings Parse(std::string_view json, std::string_view where);
};

}  // namespace host
