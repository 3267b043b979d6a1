/*
 * Reads the service's answer member by member, so one bad member does not cost the others, and
 * writes it back as one line for the log.
 */
#include "features/GiftBase.h"

#include "host/JsonWriter.h"

#include <simdjson.h>

namespace mg {

std::optional<GiftBase> GiftBase::Parse(std::string_view json) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    simdjson::dom::object object;
    if (parser.parse(simdjson::padded_string(json)).get(root) != simdjson::SUCCESS) return std::nullopt;
    if (root.get_object().get(object) != simdjson::SUCCESS) return std::nullopt;
    GiftBase gift;
    std::string_view text;
    // A missing key and a wrong type both end as an error code here, leaving the field empty. The
    // view points into the parser's buffer, which dies with this function, hence the copy.
    if (object["activity_id"].get_string().get(text) == simdjson::SUCCESS) gift.activity_id = std::string(text);
    if (object["message"].get_string().get(text) == simdjson::SUCCESS) gift.message = std::string(text);
    simdjson::dom::array items;
    if (object["content_obj"].get_array().get(items) == simdjson::SUCCESS) {
        for (simdjson::dom::element element : items) {
            GiftItem item;
            simdjson::dom::object entry;
            if (element.get_object().get(entry) == simdjson::SUCCESS) {
                if (entry["name"].get_string().get(text) == simdjson::SUCCESS) item.name = std::string(text);
                double number = 0;
                if (entry["number"].get_double().get(number) == simdjson::SUCCESS) item.number = number;
            }
            // An entry that is not even an object is still added, so its empty name holds its
            // place in the list and ends the payout there instead of being skipped.
            gift.content_obj.push_back(std::move(item));
        }
    }
    return gift;
}

std::string GiftBase::ToString() const {
    host::JsonWriter w;
    w.BeginObject().Key("activity_id").String(activity_id).Key("message").String(message).Key("content_obj").BeginArray();
    for (const GiftItem& item : content_obj) w.BeginObject().Key("name").String(item.name).Key("number").Double(item.number).EndObject();
    w.EndArray().EndObject();
    return "GiftBase " + w.Take();
}

}  // namespace mg
