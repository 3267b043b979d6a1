// Fills the text on its node with a fixed interface text of the localization table when the
// node is created: templates name the text by its decimal id ("key": "69") instead of writing
// the words into the screen.
#pragma once

#include "host/ui/Component.h"

#include <simdjson.h>

#include <functional>
#include <string>
#include <string_view>

namespace host {
class Text;
}

namespace mg {

class LocalizationText final : public host::Component {
public:
    using Lookup = std::function<std::string(int)>;

    // `lookup` gives the text of an id (LocalizationManager::GetLocalizedValue in the game).
    explicit LocalizationText(Lookup lookup) : lookup_(std::move(lookup)) {}

    // The decimal text id.
    std::string key;
    // The text element it fills: the Text on the same node, found when the node is created.
    host::Text* text = nullptr;

    std::string_view TypeName() const override { return "LocalizationText"; }
    std::unique_ptr<host::Component> Clone() const override;
    // Parses `key` as the localization manager does and sets the text. Throws
    // std::invalid_argument when `key` is not a decimal integer or the node carries no Text; a
    // missing row is the localization table's lookup error.
    void Awake() override;

    // A template's "key" as text: a string as written, a whole number in decimal; anything
    // else as its JSON (which then fails as a key).
    static std::string KeyText(simdjson::dom::element key);

private:
    Lookup lookup_;
};

}  // namespace mg
