#include "host/ui/JsonFields.h"

namespace host {

JsonFields::JsonFields(simdjson::dom::element element, std::string where) : where_(std::move(where)) {
    if (element.get(object_) != simdjson::SUCCESS) throw TemplateError(where_ + ": expected a JSON object");
}

bool JsonFields::Has(std::string_view key) const {
    simdjson::dom::element e;
    return object_[key].get(e) == simdjson::SUCCESS;
}

void JsonFields::Fail(std::string_view key, std::string_view problem) const {
    throw TemplateError(where_ + ": \"" + std::string(key) + "\" " + std::string(problem));
}

std::optional<simdjson::dom::element> JsonFields::Element(std::string_view key) {
    simdjson::dom::element e;
    if (object_[key].get(e) != simdjson::SUCCESS) return std::nullopt;
    used_.insert(std::string(key));
    return e;
}

std::optional<simdjson::dom::array> JsonFields::Array(std::string_view key) {
    auto e = Element(key);
    if (!e) return std::nullopt;
    simdjson::dom::array a;
    if (e->get(a) != simdjson::SUCCESS) Fail(key, "must be an array");
    return a;
}

std::string JsonFields::String(std::string_view key, std::string_view fallback) {
    auto e = Element(key);
    if (!e) return std::string(fallback);
    std::string_view s;
    if (e->get(s) != simdjson::SUCCESS) Fail(key, "must be a string");
    return std::string(s);
}

std::string JsonFields::RequiredString(std::string_view key) {
    if (!Has(key)) Fail(key, "is missing");
    return String(key);
}

float JsonFields::ToFloat(simdjson::dom::element e, bool* ok) {
    double d = 0.0;
    int64_t i = 0;
    uint64_t u = 0;
    *ok = true;
    if (e.get(d) == simdjson::SUCCESS) return float(d);
    if (e.get(i) == simdjson::SUCCESS) return float(i);
    if (e.get(u) == simdjson::SUCCESS) return float(u);
    *ok = false;
    return 0.0f;
}

float JsonFields::Float(std::string_view key, float fallback) {
    auto e = Element(key);
    if (!e) return fallback;
    bool ok = false;
    float v = ToFloat(*e, &ok);
    if (!ok) Fail(key, "must be a number");
    return v;
}

int JsonFields::Int(std::string_view key, int fallback) {
    auto e = Element(key);
    if (!e) return fallback;
    int64_t v = 0;
    if (e->get(v) != simdjson::SUCCESS) Fail(key, "must be an integer");
    return int(v);
}

bool JsonFields::Bool(std::string_view key, bool fallback) {
    auto e = Element(key);
    if (!e) return fallback;
    bool v = false;
    if (e->get(v) != simdjson::SUCCESS) Fail(key, "must be true or false");
    return v;
}

Vec2 JsonFields::Vector(std::string_view key, Vec2 fallback) {
    auto a = Array(key);
    if (!a) return fallback;
    if (a->size() != 2) Fail(key, "must be an array of two numbers");
    bool okX = false;
    bool okY = false;
    Vec2 v{ToFloat(a->at(0).value_unsafe(), &okX), ToFloat(a->at(1).value_unsafe(), &okY)};
    if (!okX || !okY) Fail(key, "must be an array of two numbers");
    return v;
}

Color JsonFields::Colour(std::string_view key, Color fallback) {
    auto e = Element(key);
    if (!e) return fallback;
    std::string_view hex;
    if (e->get(hex) == simdjson::SUCCESS) {
        auto c = Color::FromHex(hex);
        if (!c) Fail(key, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        return *c;
    }
    simdjson::dom::array a;
    if (e->get(a) != simdjson::SUCCESS || (a.size() != 3 && a.size() != 4)) {
        Fail(key, "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    size_t i = 0;
    for (simdjson::dom::element c : a) {
        bool ok = false;
        channels[i++] = ToFloat(c, &ok);
        if (!ok) Fail(key, "channels must be numbers");
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void JsonFields::Finish() const {
    for (auto [key, value] : object_) {
        (void)value;
        if (!used_.contains(key)) throw TemplateError(where_ + ": unknown key \"" + std::string(key) + "\"");
    }
}

}  // namespace host
