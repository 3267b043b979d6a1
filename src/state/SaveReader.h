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
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mg {

class SaveReadError : public std::runtime_error {
public:
    SaveReadError(std::string where, std::string detail);
    const std::string& Where() const { return where_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string where_;
    std::string detail_;
};

class SaveReader {
public:
    // Fills `record` from `element`, which must be an object.
    template <typename R>
    void ReadRecord(simdjson::dom::element element, R& record);

    // Called by Visit for each member.
    template <typename T>
    void operator()(std::string_view name, T& field);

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
    };
    struct PathPart {
        std::string_view name;
        int64_t index = -1;  // list position, when not a named member
    };

    bool FindMember(std::string_view name, simdjson::dom::element& out);
    [[noreturn]] void Fail(const std::string& detail) const;
    std::string Where() const;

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
    K ReadKey(std::string_view key) const;

    Cursor* cursor_ = nullptr;
    std::vector<PathPart> path_;
};

template <typename R>
void SaveReader::ReadRecord(simdjson::dom::element element, R& record) {
    if (!element.is_object()) Fail("expected an object");
    const simdjson::dom::object object(element.get_object().value_unsafe());
    Cursor cursor{object.begin(), object.end(), object.begin()};
    Cursor* outer = cursor_;
    cursor_ = &cursor;
    record.Visit(*this);
    cursor_ = outer;
}

template <typename T>
void SaveReader::operator()(std::string_view name, T& field) {
    simdjson::dom::element value;
    if (!FindMember(name, value)) return;
    path_.push_back(PathPart{name});
    Read(value, field);
    path_.pop_back();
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
        path_.push_back(PathPart{{}, index++});
        T value{};
        Read(item, value);
        out.push_back(std::move(value));
        path_.pop_back();
    }
}

template <typename K, typename V>
void SaveReader::Read(simdjson::dom::element e, OrderedMap<K, V>& out) {
    if (e.is_null()) return;  // nothing to merge
    if (!e.is_object()) Fail("expected an object (a dictionary)");
    const simdjson::dom::object object(e.get_object().value_unsafe());
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string_view keyText = it.key();
        path_.push_back(PathPart{keyText});
        const K key = ReadKey<K>(keyText);
        V value{};
        Read(it.value(), value);
        out.Set(key, std::move(value));
        path_.pop_back();
    }
}

template <typename K>
K SaveReader::ReadKey(std::string_view key) const {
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
