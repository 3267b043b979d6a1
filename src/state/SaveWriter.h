// The one generic writer of the save format: walks a record's Visit list and writes each
// member under its JSON name. Records become objects, lists arrays, absent records and texts
// null, enumerations integers; integer-keyed dictionaries use the decimal key, dictionaries
// keyed by a named enumeration use the member's name.
#pragma once

#include "host/JsonWriter.h"
#include "state/EnumNames.h"
#include "state/NullableText.h"
#include "state/OrderedMap.h"
#include "state/Visitable.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace mg {

class SaveWriter {
public:
    explicit SaveWriter(host::JsonWriter& out) : out_(out) {}

    template <typename R>
    void WriteRecord(const R& record);

    // Called by Visit for each member.
    template <typename T>
    void operator()(std::string_view name, const T& value) {
        out_.Key(name);
        Write(value);
    }

private:
    void Write(int32_t value) { out_.Int(value); }
    void Write(bool value) { out_.Bool(value); }
    void Write(float value) { out_.Float(value); }
    void Write(double value) { out_.Double(value); }
    void Write(const std::string& value) { out_.String(value); }
    template <typename E>
        requires std::is_enum_v<E>
    void Write(E value) {
        out_.Int(static_cast<int64_t>(value));
    }
    template <typename T>
    void Write(const std::optional<T>& value);
    template <typename T>
    void Write(const std::vector<T>& list);
    template <typename K, typename V>
    void Write(const OrderedMap<K, V>& map);
    template <typename R>
        requires VisitableBy<R, SaveWriter>
    void Write(const R& record) {
        WriteRecord(record);
    }

    template <typename K>
    void WriteKey(K key);

    host::JsonWriter& out_;
};

template <typename R>
void SaveWriter::WriteRecord(const R& record) {
    out_.BeginObject();
    // Visit is written once for reading and writing; the writer only reads the members.
    const_cast<R&>(record).Visit(*this);
    out_.EndObject();
}

template <typename T>
void SaveWriter::Write(const std::optional<T>& value) {
    if (value) {
        Write(*value);
    } else {
        out_.Null();
    }
}

template <typename T>
void SaveWriter::Write(const std::vector<T>& list) {
    out_.BeginArray();
    for (const T& item : list) Write(item);
    out_.EndArray();
}

template <typename K, typename V>
void SaveWriter::Write(const OrderedMap<K, V>& map) {
    out_.BeginObject();
    for (const auto& [key, value] : map) {
        WriteKey(key);
        Write(value);
    }
    out_.EndObject();
}

template <typename K>
void SaveWriter::WriteKey(K key) {
    if constexpr (NamedEnum<K>) {
        const std::string_view name = EnumNames<K>::Name(key);
        if (!name.empty()) {
            out_.Key(name);
            return;
        }
    }
    // Integer ids, and enumeration values that name no member, are written in decimal.
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(key));
    out_.Key(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace mg
