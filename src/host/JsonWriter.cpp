// JSON text output with the number forms the save file keeps.
#include "host/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host {

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    out_ += '}';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    out_ += ']';
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendEscaped(out_, key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
    BeforeValue();
    char buf[24];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, p);
    return *this;
}

template <typename T>
static std::string FormatReal(T value) {
    // JSON has no NaN or infinity; write them as 0.0 rather than produce an unreadable file.
    if (!std::isfinite(value)) return "0.0";
    // Amounts read as plain numbers: 100000.0, not 1e+05. Only magnitudes where the plain
    // form would run to dozens of zeros take an exponent, and then a mantissa with a point
    // (1.0e+25, 2.5e-09). Either way the digits are the shortest that read back exactly.
    const T magnitude = std::abs(value);
    const bool plain = magnitude == T(0) || (magnitude >= T(1e-6) && magnitude < T(1e21));
    char buf[128];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value,
                                 plain ? std::chars_format::fixed : std::chars_format::scientific);
    std::string s(buf, p);
    if (s.find('.') == std::string::npos) {
        const size_t exponent = s.find('e');
        s.insert(exponent == std::string::npos ? s.size() : exponent, ".0");
    }
    return s;
}

std::string JsonWriter::FormatFloat(float value) { return FormatReal(value); }
std::string JsonWriter::FormatDouble(double value) { return FormatReal(value); }

JsonWriter& JsonWriter::Float(float value) {
    BeforeValue();
    out_ += FormatFloat(value);
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    BeforeValue();
    out_ += FormatDouble(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
}

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

}  // namespace host
