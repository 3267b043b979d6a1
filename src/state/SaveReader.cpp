// Scalar members of the save format and the located error.
#include "state/SaveReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace mg {

// Turns single JSON values into C++ scalars and builds errors that name the place in the save.
// Fail throws with the detail alone; Within and WithinIndex then add the path from the innermost
// step outwards, and SaveCodec::Read reports the finished text. The number and truth overloads try
// the native JSON type first and then accept a few plain substitutes. Floats pass through the
// double overload and FloatOf.
SaveReadError::SaveReadError(std::string detail) : detail_(std::move(detail)) { Update(); }

// Puts the member in front of the path so far. "num", then index 3, then "items" gives
// "items[3].num"; no dot goes before a bracket.
void SaveReadError::Within(std::string_view member) {
    where_ = where_.empty() || where_.front() == '[' ? std::string(member) + where_ : std::string(member) + "." + where_;
    Update();
}

void SaveReadError::WithinIndex(int64_t index) {
    where_ = "[" + std::to_string(index) + "]" + (where_.empty() || where_.front() == '[' ? "" : ".") + where_;
    Update();
}

void SaveReadError::Update() { message_ = (where_.empty() ? "(root)" : where_) + ": " + detail_; }

// Never returns. The readers count on that, for instance when they dereference an optional right
// after calling it.
void SaveReader::Fail(const char* detail) { throw SaveReadError(detail); }

std::optional<int32_t> SaveReader::AsInt32(simdjson::dom::element e) {
    int64_t v = 0;
    if (e.get_int64().get(v) != simdjson::SUCCESS) return std::nullopt;
    // Checked before the cast, which would otherwise turn 3000000000 into a different number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<int32_t> SaveReader::ParseInt32(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "5" passes, while "5.0" and "5 " leave characters over
    // and are refused.
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return value;
}

// Saves edited by hand or by other tools write numbers as text ("5") and truth values as 0
// and 1; their meaning is plain, so they are read rather than costing the player the save.
void SaveReader::Read(simdjson::dom::element e, int32_t& out) {
    std::optional<int32_t> n = AsInt32(e);
    if (!n && e.is_string()) n = ParseInt32(e.get_string().value_unsafe());
    if (!n) Fail(e.is_number() ? "expected a whole number in the int range" : "expected an integer");
    out = *n;
}

void SaveReader::Read(simdjson::dom::element e, bool& out) {
    if (e.get_bool().get(out) == simdjson::SUCCESS) return;
    // Only 0 and 1 stand for truth values; a 2 is an error and not "true".
    if (const std::optional<int32_t> n = AsInt32(e); n && (*n == 0 || *n == 1)) {
        out = *n == 1;
        return;
    }
    if (e.is_string()) {
        const std::string_view text = e.get_string().value_unsafe();
        if (text == "true" || text == "false") {
            out = text == "true";
            return;
        }
    }
    Fail("expected true or false");
}

void SaveReader::Read(simdjson::dom::element e, float& out) {
    double d = 0.0;
    Read(e, d);
    const float f = FloatOf(d);
    if (!std::isfinite(f)) Fail("number too large for a float");
    out = f;
}

// Text to double to float rounds twice, and near the midpoint of two floats the second rounding
// can pick the wrong one. This finds the float whose own text gives the parsed double.
float SaveReader::FloatOf(double parsed) {
    const float f = static_cast<float>(parsed);
    const double exact = static_cast<double>(f);
    if (exact == parsed || !std::isfinite(f)) return f;
    const float other = std::nextafter(f, parsed > exact ? std::numeric_limits<float>::infinity()
                                                         : -std::numeric_limits<float>::infinity());
    // Far from the midpoint of f and its neighbour toward `parsed`, the decimal text and its
    // double round to the same float.
    const double mid = (exact + static_cast<double>(other)) / 2.0;
    const double doubleUlp = std::nextafter(std::fabs(parsed), std::numeric_limits<double>::infinity()) - std::fabs(parsed);
    // Almost all values leave here. For 0.1 the midpoint is about 2e-9 away, while a double step
    // there is about 1e-17.
    if (std::fabs(parsed - mid) > 2.0 * doubleUlp) return f;
    auto textGives = [&](float candidate) {
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, candidate);
        double back = 0.0;
        std::from_chars(buf, end, back);
        return back == parsed;
    };
    // The neighbour wins only if its shortest text reads back as the parsed double and that of f
    // does not; otherwise ordinary rounding stands.
    if (!textGives(f) && textGives(other)) return other;
    return f;
}

void SaveReader::Read(simdjson::dom::element e, double& out) {
    // Integers are numbers too: 10 reads as 10.0.
    if (e.get_double().get(out) == simdjson::SUCCESS) return;
    if (e.is_string()) {
        const std::string_view text = e.get_string().value_unsafe();
        const char* end = text.data() + text.size();
        const auto [p, ec] = std::from_chars(text.data(), end, out);
        // from_chars also takes "inf" and "nan", so the finite check refuses them. With "1.5x",
        // out has already changed when Fail throws.
        if (ec == std::errc() && p == end && !text.empty() && std::isfinite(out)) return;
    }
    Fail("expected a number");
}

void SaveReader::Read(simdjson::dom::element e, std::string& out) {
    std::string_view text;
    if (e.get_string().get(text) != simdjson::SUCCESS) Fail("expected a text");
    // Copies, because the view points into the parser's document.
    out.assign(text);
}

}  // namespace mg
