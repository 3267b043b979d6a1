/*
 * Turns a template's key into an id and writes the looked-up text into the node's Text once, in
 * Awake. Errors about the key, the Text or the lookup carry the node's path, so the faulty
 * template can be found.
 */
#include "framework/LocalizationText.h"

#include "config/LocalizationManager.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"

#include <stdexcept>

namespace mg {

std::unique_ptr<host::Component> LocalizationText::Clone() const {
    auto copy = std::make_unique<LocalizationText>(lookup_);
    // Only the key and lookup are carried over; text stays null until the copy's own Awake finds
    // the Text on its node.
    copy->key = key;
    return copy;
}

std::string LocalizationText::KeyText(simdjson::dom::element key) {
    std::string_view text;
    if (key.get(text) == simdjson::SUCCESS) return std::string(text);
    int64_t number = 0;
    if (key.get(number) == simdjson::SUCCESS) return std::to_string(number);
    return simdjson::to_string(key);
}

void LocalizationText::Awake() {
    int32_t id = 0;
    try {
        id = cfg::LocalizationManager::ParseTextId(key);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("LocalizationText on " + GetNode().Path() + ": " + e.what());
    }
    text = GetNode().GetComponent<host::Text>();
    if (!text) throw std::invalid_argument("LocalizationText on " + GetNode().Path() + ": the node has no Text to fill");
    if (!lookup_) throw std::logic_error("LocalizationText on " + GetNode().Path() + ": no text lookup");
    text->text = lookup_(id);
}

}  // namespace mg
