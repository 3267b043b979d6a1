// The one generic writer of the save format: walks a record's Visit list and writes each
// member under its JSON name. Records become objects, lists arrays, absent records and texts
// null, enumerations integers; integer-keyed dictionaries use the decimal key, dictionaries
// keyed by a named enumeration use the member's name. Numbers take host::JsonWriter's forms
// (a float formatted as a float, always with a decimal point). The text is built directly:
// member names and dictionary keys are plain ASCII and need no escaping, which keeps a
// late-game save quick to write.
#pragma once

#include "state/EnumNames.h"
#include "state/NullableText.h"
#include "state/OrderedMap.h"
#include "state/Visitable.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mg {

class SaveWriter {
public:
    template <typename R>
    void WriteRecord(const R& record);
    // The text written so far; the writer is done with it.
    std::string Take();

    // Called by Visit for each member; member names are literals, so their length is known
    // at compile time and copying them is a few moves.
    template <size_t N, typename T>
    void operator()(const char (&name)[N], const T& value) {
        WriteKey<N - 1>(std::string_view(name, N - 1));
        Write(value);
    }

private:
    void Write(int32_t value) { AppendInt(value); }
    void Write(bool value) { Append(value ? std::string_view("true") : std::string_view("false")); }
    void Write(float value);
    void Write(double value);
    void Write(const std::string& value);
    template <typename E>
        requires std::is_enum_v<E>
    void Write(E value) {
        AppendInt(static_cast<int64_t>(value));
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

    // `Length` is the key's length when known at compile time (member names), else 0 and
    // the length comes from `key`.
    template <size_t Length = 0>
    void WriteKey(std::string_view key);
    template <typename K>
    void WriteDictionaryKey(K key);
    void AppendInt(int64_t value);
    void Append(char c);
    void Append(std::string_view text);
    // Space for `n` more characters at the write position.
    char* Room(size_t n) { return pos_ + n > out_.size() ? Grow(n) : out_.data() + pos_; }
    char* Grow(size_t n);

    std::string out_;    // sized ahead of the text; pos_ is where the text ends
    size_t pos_ = 0;
    bool first_ = true;  // no member or element written yet in the open object or array
};

template <size_t Length>
void SaveWriter::WriteKey(std::string_view key) {
    const size_t length = Length ? Length : key.size();
    char* p = Room(length + 4);
    char* const start = p;
    if (!first_) *p++ = ',';
    first_ = false;
    *p++ = '"';
    std::memcpy(p, key.data(), length);
    p += length;
    *p++ = '"';
    *p++ = ':';
    pos_ += static_cast<size_t>(p - start);
}

inline void SaveWriter::AppendInt(int64_t value) {
    char* p = Room(24);
    pos_ += static_cast<size_t>(std::to_chars(p, p + 24, value).ptr - p);
}

inline void SaveWriter::Append(char c) {
    *Room(1) = c;
    ++pos_;
}

inline void SaveWriter::Append(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    pos_ += text.size();
}

template <typename R>
void SaveWriter::WriteRecord(const R& record) {
    Append('{');
    first_ = true;
    // Visit is written once for reading and writing; the writer only reads the members.
    const_cast<R&>(record).Visit(*this);
    Append('}');
    first_ = false;
}

template <typename T>
void SaveWriter::Write(const std::optional<T>& value) {
    if (value) {
        Write(*value);
    } else {
        Append("null");
    }
}

template <typename T>
void SaveWriter::Write(const std::vector<T>& list) {
    Append('[');
    bool first = true;
    for (const T& item : list) {
        if (!first) Append(',');
        first = false;
        Write(item);
    }
    Append(']');
    first_ = false;
}

template <typename K, typename V>
void SaveWriter::Write(const OrderedMap<K, V>& map) {
    Append('{');
    first_ = true;
    for (const auto& [key, value] : map) {
        WriteDictionaryKey(key);
        Write(value);
    }
    Append('}');
    first_ = false;
}

template <typename K>
void SaveWriter::WriteDictionaryKey(K key) {
    if constexpr (NamedEnum<K>) {
        const std::string_view name = EnumNames<K>::Name(key);
        if (!name.empty()) {
            WriteKey(name);
            return;
        }
    }
    // Integer ids, and enumeration values that name no member, are written in decimal.
    char buf[16];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(key));
    WriteKey(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace mg
