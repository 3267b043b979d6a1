// A small streaming JSON writer for the save file and the preferences (simdjson only reads).
// Numbers follow the save's forms: floats and doubles in shortest round-trip text, always with
// a decimal point and without an exponent for ordinary amounts ("100000.0", "0.25"); a float
// is formatted as a float, never widened to double.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Int(int64_t value);
    JsonWriter& Float(float value);
    JsonWriter& Double(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view value);
    JsonWriter& Null();
    // Inserts already-formatted JSON as one value.
    JsonWriter& Raw(std::string_view json);

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value);
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    void BeforeValue();
    std::string out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

}  // namespace host
