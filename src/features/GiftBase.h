// The gift-code service's answer: the campaign a code belongs to, the service's message (shown
// when it refuses) and, for campaigns the game does not know, the items to pay.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

struct GiftItem {
    std::string name;   // an item id written in decimal
    double number = 0;  // the amount
};

struct GiftBase {
    std::string activity_id;
    std::string message;
    std::vector<GiftItem> content_obj;

    // The answer in `json`; nothing when it is empty, not JSON or not an object. Members that
    // are absent keep their empty value; an entry whose `name` is not a string keeps an empty
    // name (so paying stops there), one whose `number` is not a number keeps 0.
    static std::optional<GiftBase> Parse(std::string_view json);
    // One line for the log.
    std::string ToString() const;
};

}  // namespace mg
