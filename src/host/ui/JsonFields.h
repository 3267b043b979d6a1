// Strict reading of one JSON object of a designer's document (a template node, a component,
// an animation clip): typed getters with defaults, and a final check that rejects keys nobody
// read, so a misspelt key is reported instead of silently ignored. Every error names the
// document and the place in it.
#pragma once

#include "host/ui/Geometry.h"

#include <simdjson.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

// Broken data in a screen template or one of its parts.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonFields {
public:
    // `where` says which document and which place in it ("UI/ShopPop: ShopPop/Close/Image").
    JsonFields(simdjson::dom::element element, std::string where);

    const std::string& Where() const { return where_; }
    bool Has(std::string_view key) const;

    std::string String(std::string_view key, std::string_view fallback = {});
    std::string RequiredString(std::string_view key);
    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    Vec2 Vector(std::string_view key, Vec2 fallback);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0-1.
    Color Colour(std::string_view key, Color fallback);
    // Takes the value without checking its type (for nested objects and arrays).
    std::optional<simdjson::dom::element> Element(std::string_view key);
    std::optional<simdjson::dom::array> Array(std::string_view key);

    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
    // Rejects keys that were not read.
    void Finish() const;

    static float ToFloat(simdjson::dom::element e, bool* ok);

private:
    simdjson::dom::object object_;
    std::string where_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace host
