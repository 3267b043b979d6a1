// Located reading of table documents. A Json is one value of a parsed document together with
// the chain of member names and indices that leads to it; every typed read checks presence
// and type first and, on failure, throws the serialization error naming the exact place.
// The path is only turned into text when an error is raised, so loading stays fast.
#pragma once

#include "config/core/ConfigError.h"

#include <simdjson.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cfg {

struct Vector2 {
    float x = 0;
    float y = 0;
};

class Json {
public:
    // The root of document `document` (its name, kept for error texts; must outlive the Json).
    Json(simdjson::dom::element element, std::string_view document) : el_(element), document_(document) {}

    simdjson::dom::element Element() const { return el_; }
    bool IsArray() const { return el_.is_array(); }
    bool IsObject() const { return el_.is_object(); }

    // The i-th element of this array (unchecked index; use ForEachElement to walk).
    Json At(simdjson::dom::element child, size_t index) const { return Json(child, this, nullptr, index); }
    // The value of member `name`, which must be present (any type).
    Json Member(const char* name) const;
    // Member value or nothing when absent.
    std::optional<Json> FindMember(const char* name) const;

    // Column reads. `name` must be a string literal or otherwise outlive the read.
    int32_t Int(const char* name) const;
    float Float(const char* name) const;
    bool Bool(const char* name) const;
    std::string String(const char* name) const;
    std::optional<int32_t> NullableInt(const char* name) const;
    template <typename E>
    E Enum(const char* name) const {
        return static_cast<E>(Int(name));  // any integer loads, also one that names no member
    }
    // A text column: {"key": "...", "text": "..."}.
    void Text(const char* name, std::string& text, std::string& key) const;
    Vector2 Vec2(const char* name) const;
    std::vector<int32_t> IntList(const char* name) const;
    std::vector<float> FloatList(const char* name) const;

    // A required nested record: T::Deserialize(const Json&) -> std::unique_ptr<T>.
    template <typename T>
    std::unique_ptr<T> Record(const char* name) const {
        const Json child = Member(name);
        child.RequireObject();
        return T::Deserialize(child);
    }
    // An optional record: absent and null give none.
    template <typename T>
    std::unique_ptr<T> OptionalRecord(const char* name) const {
        const auto child = FindMember(name);
        if (!child || child->el_.is_null()) return nullptr;
        child->RequireObject();
        return T::Deserialize(*child);
    }
    // A list of records, each element an object.
    template <typename T>
    std::vector<std::unique_ptr<T>> RecordList(const char* name) const {
        const Json list = Member(name);
        list.RequireArray();
        const simdjson::dom::array elements(list.el_);
        std::vector<std::unique_ptr<T>> out;
        out.reserve(elements.size());
        size_t i = 0;
        for (simdjson::dom::element e : elements) {
            const Json child(e, &list, nullptr, i++);
            child.RequireObject();
            out.push_back(T::Deserialize(child));
        }
        return out;
    }

    // The "$type" member of a polymorphic record (required, a string).
    std::string_view TypeName() const;

    void RequireObject() const;
    void RequireArray() const;
    // Throws the message-less serialization error at this place with `detail`.
    [[noreturn]] void Fail(std::string_view detail) const;
    // Throws the serialization error at member `name` of this object.
    [[noreturn]] void FailAt(const char* name, std::string_view detail) const;
    // "document[3].Column[2]".
    std::string Path() const;

private:
    Json(simdjson::dom::element element, const Json* parent, const char* key, size_t index)
        : el_(element), parent_(parent), key_(key), index_(index), document_(parent->document_) {}
    simdjson::dom::element RequireMember(const char* name) const;
    // Finds member `name` of this object (which must be one). Rows list their members mostly
    // in column order, and columns are read in that order, so the search starts after the
    // member found last and wraps around: usually one comparison instead of a scan.
    bool Lookup(const char* name, simdjson::dom::element& value) const;

    simdjson::dom::element el_;
    const Json* parent_ = nullptr;
    const char* key_ = nullptr;  // member name, or null for an array element
    size_t index_ = 0;
    std::string_view document_;
    // The members of this object, once a lookup has walked them: where the next search starts.
    mutable simdjson::dom::object::iterator begin_{};
    mutable simdjson::dom::object::iterator next_{};
    mutable simdjson::dom::object::iterator end_{};
    mutable bool walked_ = false;
};

}  // namespace cfg
