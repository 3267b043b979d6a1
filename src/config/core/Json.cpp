/*
 * Turns values of a simdjson tree into the C++ types of table rows, throwing a ConfigError that
 * names the place of a misfit. Column reads find their member through Lookup, then check the type
 * and convert; nested reads build child Json values whose parent pointers Path follows back to the
 * document name. Each Json keeps its search position in mutable members, so even const reads
 * change it and one value must not be read from two threads at once.
 */
#include "config/core/Json.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace cfg {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Recurses to the root and appends on the way back, so element 2 of Values in row 3 of "doc" gives
// "doc[3].Values[2]". Parents are raw pointers and must still be alive.
std::string Json::Path() const {
    if (!parent_) return std::string(document_);
    std::string p = parent_->Path();
    if (key_) {
        p += '.';
        p += key_;
    } else {
        p += '[' + std::to_string(index_) + ']';
    }
    return p;
}

void Json::Fail(std::string_view detail) const {
    throw ConfigError(ConfigError::Kind::Serialization, "", Path(), std::string(detail));
}

// Adds the name by hand, because a missing member has no Json of its own to take a path from.
void Json::FailAt(const char* name, std::string_view detail) const {
    throw ConfigError(ConfigError::Kind::Serialization, "", Path() + "." + name, std::string(detail));
}

void Json::RequireObject() const {
    if (!el_.is_object()) Fail("expected an object");
}

void Json::RequireArray() const {
    if (!el_.is_array()) Fail("expected an array");
}

// With members Id, Name, Cycle and Name found last, Cycle takes one comparison, while Id is
// reached after the wrap. An absent member costs a full round and leaves the position unchanged.
bool Json::Lookup(const char* name, element& value) const {
    if (!walked_) {
        simdjson::dom::object object;
        if (el_.get_object().get(object) != simdjson::SUCCESS) return false;
        const auto begin = object.begin();
        begin_ = begin;
        next_ = begin;
        end_ = object.end();
        walked_ = true;
    }
    // Compared character by character up to the key's length, stopping at the end of `name`
    // (never reading past it), so `name` needs no strlen on every lookup.
    const auto matches = [name](const simdjson::dom::object::iterator& it) {
        const char* key = it.key_c_str();
        const size_t length = it.key_length();
        for (size_t i = 0; i < length; ++i) {
            if (name[i] != key[i] || name[i] == '\0') return false;
        }
        return name[length] == '\0';
    };
    const auto found = [&](simdjson::dom::object::iterator it) {
        value = it.value();
        next_ = ++it;
        return true;
    };
    const auto start = next_;
    // After a hit on the last member, start equals end_, so this loop does nothing and the next
    // one covers the whole object.
    for (auto it = start; it != end_; ++it) {
        if (matches(it)) return found(it);
    }
    for (auto it = begin_; it != start; ++it) {
        if (matches(it)) return found(it);
    }
    return false;
}

// Lookup fails on a non-object too; which of the two it was is only asked on that path.
element Json::RequireMember(const char* name) const {
    element value;
    if (!Lookup(name, value)) {
        RequireObject();
        FailAt(name, "missing member");
    }
    return value;
}

Json Json::Member(const char* name) const { return Json(RequireMember(name), this, name, 0); }

std::optional<Json> Json::FindMember(const char* name) const {
    element value;
    if (!Lookup(name, value)) {
        RequireObject();
        return std::nullopt;
    }
    return Json(value, this, name, 0);
}

// Numbers may be written as integers or reals; an int column takes the value truncated toward
// zero, and one outside the 32-bit range is refused rather than wrapped.
static bool ToInt32(element e, int32_t& out) {
    switch (e.type()) {
        case element_type::INT64: {
            const int64_t v = int64_t(e);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        case element_type::UINT64: {
            const uint64_t v = uint64_t(e);
            if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        case element_type::DOUBLE: {
            // Truncation comes before the range test, so 2147483647.5 passes as 2147483647 while
            // 2147483648.0 is refused.
            const double v = std::trunc(double(e));
            if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        default:
            return false;
    }
}

// Integers beyond 2^24 may be rounded: 16777217 becomes 16777216.
static bool ToFloat(element e, float& out) {
    switch (e.type()) {
        case element_type::INT64: out = static_cast<float>(int64_t(e)); return true;
        case element_type::UINT64: out = static_cast<float>(uint64_t(e)); return true;
        case element_type::DOUBLE: out = static_cast<float>(double(e)); return true;
        default: return false;
    }
}

int32_t Json::Int(const char* name) const {
    const element e = RequireMember(name);
    int32_t v = 0;
    // Testing the type first means that a false from ToInt32 below can only be a range failure.
    if (!e.is_number()) FailAt(name, "expected a number");
    if (!ToInt32(e, v)) FailAt(name, "number out of the 32-bit integer range");
    return v;
}

float Json::Float(const char* name) const {
    const element e = RequireMember(name);
    float v = 0;
    if (!ToFloat(e, v)) FailAt(name, "expected a number");
    return v;
}

bool Json::Bool(const char* name) const {
    const element e = RequireMember(name);
    if (!e.is_bool()) FailAt(name, "expected true or false");
    return bool(e);
}

std::string Json::String(const char* name) const {
    const element e = RequireMember(name);
    if (!e.is_string()) FailAt(name, "expected a string");
    // Copies the characters out of the tree, so the result outlives the document.
    return std::string(std::string_view(e));
}

std::optional<int32_t> Json::NullableInt(const char* name) const {
    const auto m = FindMember(name);
    // Absent and null both give nothing, while a written 0 is returned as a value.
    if (!m || m->el_.is_null()) return std::nullopt;
    int32_t v = 0;
    if (!m->el_.is_number()) FailAt(name, "expected a number or null");
    if (!ToInt32(m->el_, v)) FailAt(name, "number out of the 32-bit integer range");
    return v;
}

void Json::Text(const char* name, std::string& text, std::string& key) const {
    const Json t = Member(name);
    if (!t.el_.is_object()) FailAt(name, "expected a text object with \"key\" and \"text\"");
    // Reading through t puts the column into the error path, as in "doc[3].Name.key".
    key = t.String("key");
    text = t.String("text");
}

Vector2 Json::Vec2(const char* name) const {
    const Json v = Member(name);
    if (!v.el_.is_object()) FailAt(name, "expected an object with \"x\" and \"y\"");
    return Vector2{v.Float("x"), v.Float("y")};
}

std::vector<int32_t> Json::IntList(const char* name) const {
    const Json list = Member(name);
    list.RequireArray();
    const simdjson::dom::array elements(list.el_);
    std::vector<int32_t> out;
    out.reserve(elements.size());
    size_t i = 0;
    for (element e : elements) {
        int32_t v = 0;
        // The element's Json is built just for the error. Its null key makes Path print the index,
        // so [5, "a"] fails at "[1]".
        if (!e.is_number()) Json(e, &list, nullptr, i).Fail("expected a number");
        if (!ToInt32(e, v)) Json(e, &list, nullptr, i).Fail("number out of the 32-bit integer range");
        out.push_back(v);
        ++i;
    }
    return out;
}

std::vector<float> Json::FloatList(const char* name) const {
    const Json list = Member(name);
    list.RequireArray();
    const simdjson::dom::array elements(list.el_);
    std::vector<float> out;
    out.reserve(elements.size());
    size_t i = 0;
    for (element e : elements) {
        float v = 0;
        if (!ToFloat(e, v)) Json(e, &list, nullptr, i).Fail("expected a number");
        out.push_back(v);
        ++i;
    }
    return out;
}

// The returned view points into the parsed tree, so copy it if it must outlive the document.
std::string_view Json::TypeName() const {
    RequireObject();
    element t;
    if (!Lookup("$type", t)) FailAt("$type", "missing member");
    if (!t.is_string()) FailAt("$type", "expected a string");
    return std::string_view(t);
}

}  // namespace cfg
