// The one generic reader of the save format, the mirror of SaveWriter: walks a record's Visit
// list and fills each member found in the JSON object. Members may come in any order; unknown
// ones are ignored; a missing member keeps the value the record was built with; dictionaries
// merge into the existing entries and lists append. A member of the wrong type stops the read
// with a SaveReadError that says where ("MouseList.1003.Level") and what was expected.
#pragma once

#include "state/EnumNames.h"
#include "state/NullableText.h"
#include "state/OrderedMap.h"
#include "state/Visitable.h"

#include <simdjson.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mg {

class SaveReadError : public std::exception {
public:
    explicit SaveReadError(std::string detail);
    // The place is put together on the way out, member by member, so that reading a good
    // save spends nothing on it.
    void Within(std::string_view member);
    void WithinIndex(int64_t index);
    const std::string& Where() const { return where_; }
    const std::string& Detail() const { return detail_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    void Update();
    std::string where_;
    std::string detail_;
    std::string message_;
};

class SaveReader {
public:
    // Fills `record` from `element`, which must be an object.
    template <typename R>
    void ReadRecord(simdjson::dom::element element, R& record);

    // Called by Visit for each member (names are literals: see SaveWriter).
    template <size_t N, typename T>
    void operator()(const char (&name)[N], T& field);

    // The float a saved number stands for. The JSON reader hands over the nearest double;
    // rounding that again to float can miss the float whose shortest text was written (it
    // happens for a couple of values, 7.038531e-26 for one), so near a tie between two floats
    // the one whose own shortest text gives this double wins.
    static float FloatOf(double parsed);

private:
    // Members of the object being read. Saves list members in the order Visit asks for
    // them, so each search starts after the last member found and usually hits at once.
    struct Cursor {
        simdjson::dom::object::iterator begin;
        simdjson::dom::object::iterator end;
        simdjson::dom::object::iterator next;
        size_t position = 0;  // members before `next`
    };
    // Finds member `name` of the object being read (see Cursor).
    template <size_t N>
    bool FindMember(const char (&name)[N], simdjson::dom::element& out);
    [[noreturn]] static void Fail(const char* detail);

    void Read(simdjson::dom::element e, int32_t& out);
    void Read(simdjson::dom::element e, bool& out);
    void Read(simdjson::dom::element e, float& out);
    void Read(simdjson::dom::element e, double& out);
    void Read(simdjson::dom::element e, std::string& out);
    template <typename E>
        requires std::is_enum_v<E>
    void Read(simdjson::dom::element e, E& out);
    template <typename T>
    void Read(simdjson::dom::element e, std::optional<T>& out);
    template <typename T>
    void Read(simdjson::dom::element e, std::vector<T>& out);
    template <typename K, typename V>
    void Read(simdjson::dom::element e, OrderedMap<K, V>& out);
    template <typename R>
        requires VisitableBy<R, SaveReader>
    void Read(simdjson::dom::element e, R& out) {
        ReadRecord(e, out);
    }

    // An integer-valued JSON number as an int32, or nothing.
    static std::optional<int32_t> AsInt32(simdjson::dom::element e);
    static std::optional<int32_t> ParseInt32(std::string_view text);
    template <typename K>
    static K ReadKey(std::string_view key);

    Cursor* cursor_ = nullptr;
};

template <typename R>
void SaveReader::ReadRecord(simdjson::dom::element element, R& record) {
    if (!element.is_object()) Fail("expected an object");
    const simdjson::dom::object object(element.get_object().value_unsafe());
    Cursor cursor{object.begin(), object.end(), object.begin(), 0};
    Cursor* outer = cursor_;
    cursor_ = &cursor;
    record.Visit(*this);
    cursor_ = outer;
}

template <size_t N>
bool SaveReader::FindMember(const char (&name)[N], simdjson::dom::element& out) {
    // The name's length is a compile-time constant, so the comparison needs no call. The
    // cursor is advanced in place: copying a freshly advanced iterator as a whole stalls on
    // the store of its halves.
    Cursor& c = *cursor_;
    auto matches = [&](const simdjson::dom::object::iterator& it) {
        return it.key_length() == N - 1 && std::memcmp(it.key_c_str(), name, N - 1) == 0;
    };
    const size_t from = c.position;
    for (; c.next != c.end; ++c.next, ++c.position) {
        if (matches(c.next)) {
            out = c.next.value();
            ++c.next;
            ++c.position;
            return true;
        }
    }
    // Not after the last member found: look before it, for a file in another order.
    auto it = c.begin;
    for (size_t i = 0; i < from; ++i, ++it) {
        if (matches(it)) {
            out = it.value();
            c.next = ++it;
            c.position = i + 1;
            return true;
        }
    }
    // Absent: put the cursor back where it was, for the members after this one.
    c.next = c.begin;
    for (c.position = 0; c.position < from; ++c.position) ++c.next;
    return false;
}

template <size_t N, typename T>
void SaveReader::operator()(const char (&literal)[N], T& field) {
    const std::string_view name(literal, N - 1);
    simdjson::dom::element value;
    if (!FindMember(literal, value)) return;
    try {
        Read(value, field);
    } catch (SaveReadError& e) {
        e.Within(name);
        throw;
    }
}

template <typename E>
    requires std::is_enum_v<E>
void SaveReader::Read(simdjson::dom::element e, E& out) {
    // Numbers that name no member are kept as they are, so a save from a newer table set
    // survives a round trip.
    if (const std::optional<int32_t> n = AsInt32(e)) {
        out = static_cast<E>(*n);
        return;
    }
    if constexpr (NamedEnum<E>) {
        if (e.is_string()) {
            if (const std::optional<E> named = EnumNames<E>::Parse(e.get_string().value_unsafe())) {
                out = *named;
                return;
            }
            Fail("unknown enumeration member name");
        }
    }
    Fail("expected an enumeration value (an integer)");
}

template <typename T>
void SaveReader::Read(simdjson::dom::element e, std::optional<T>& out) {
    if (e.is_null()) {
        out.reset();
        return;
    }
    T value{};
    Read(e, value);
    out = std::move(value);
}

template <typename T>
void SaveReader::Read(simdjson::dom::element e, std::vector<T>& out) {
    if (e.is_null()) return;  // nothing to add
    if (!e.is_array()) Fail("expected an array");
    const simdjson::dom::array array(e.get_array().value_unsafe());
    out.reserve(out.size() + array.size());
    int64_t index = 0;
    for (const simdjson::dom::element item : array) {
        T& value = out.emplace_back();
        try {
            Read(item, value);
        } catch (SaveReadError& e) {
            e.WithinIndex(index);
            throw;
        }
        ++index;
    }
}

template <typename K, typename V>
void SaveReader::Read(simdjson::dom::element e, OrderedMap<K, V>& out) {
    if (e.is_null()) return;  // nothing to merge
    if (!e.is_object()) Fail("expected an object (a dictionary)");
    const simdjson::dom::object object(e.get_object().value_unsafe());
    out.Reserve(out.size() + object.size());
    const auto end = object.end();
    for (auto it = object.begin(); it != end; ++it) {
        const std::string_view keyText = it.key();
        try {
            const K key = ReadKey<K>(keyText);
            // Read in place: a new key gets a fresh entry at the end, a key already there
            // (a seed item) is replaced by a fresh record, as the merge requires.
            V* value = out.Find(key);
            if (value) {
                *value = V{};
            } else {
                value = &out.Set(key, V{});
            }
            Read(it.value(), *value);
        } catch (SaveReadError& e) {
            e.Within(keyText);
            throw;
        }
    }
}

template <typename K>
K SaveReader::ReadKey(std::string_view key) {
    if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            if (const std::optional<K> named = EnumNames<K>::Parse(key)) return *named;
        }
        if (const std::optional<int32_t> n = ParseInt32(key)) return static_cast<K>(*n);
        Fail(NamedEnum<K> ? "key is neither a member name nor a number" : "key is not a number");
    } else {
        static_assert(std::is_same_v<K, int32_t>, "saved dictionaries are keyed by int or an enumeration");
        if (const std::optional<int32_t> n = ParseInt32(key)) return *n;
        Fail("key is not an integer id");
    }
}

}  // namespace mg
