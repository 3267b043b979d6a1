// The preference file: one JSON object of stored names to numbers and texts. Integers are
// written plainly and floats always with a decimal point or an exponent, so each reads back
// as the type it was stored with.
#include "state/PlayerPrefsManager.h"

#include "host/Files.h"
#include "host/JsonWriter.h"
#include "host/Log.h"

#include <simdjson.h>

#include <cmath>
#include <limits>
#include <optional>

namespace mg {

namespace {
// Holds typed settings in values_ and mirrors them to one JSON file. Load fills the map once,
// during construction, and the getters then answer from memory alone. The setters all end in Set,
// which changes the map and has Store rewrite the whole file. Nothing here takes a lock, so use
// from several threads needs ordering by the callers.
constexpr std::string_view kCommon = "Common";
}

PlayerPrefsManager::PlayerPrefsManager(std::filesystem::path file, host::Log& log)
    : file_(std::move(file)), log_(log) {
    // Runs in the body because Load needs file_, log_ and values_ to be constructed already.
    Load();
}

std::filesystem::path PlayerPrefsManager::DefaultPath(const std::filesystem::path& configFolder) {
    return host::ConfigFolder(configFolder) / "prefs.json";
}

std::string PlayerPrefsManager::StoredName(std::string_view prefix, std::string_view key) {
    std::string name(prefix);
    name += ':';
    name += key;
    return name;
}

// The result points into values_, so the getters copy the value out at once instead of handing the
// pointer on. No conversion takes place: an int32_t 5 asked for as a float gives null.
template <typename T>
const T* PlayerPrefsManager::Get(std::string_view prefix, std::string_view key) const {
    const Value* v = values_.Find(StoredName(prefix, key));
    return v ? std::get_if<T>(v) : nullptr;
}

int32_t PlayerPrefsManager::RawGetInt(std::string_view prefix, std::string_view key, int32_t defaultValue) const {
    const int32_t* v = Get<int32_t>(prefix, key);
    return v ? *v : defaultValue;
}

float PlayerPrefsManager::RawGetFloat(std::string_view prefix, std::string_view key, float defaultValue) const {
    const float* v = Get<float>(prefix, key);
    return v ? *v : defaultValue;
}

std::string PlayerPrefsManager::RawGetString(std::string_view prefix, std::string_view key,
                                             std::string_view defaultValue) const {
    const std::string* v = Get<std::string>(prefix, key);
    return v ? *v : std::string(defaultValue);
}

void PlayerPrefsManager::RawSetInt(std::string_view prefix, std::string_view key, int32_t value) {
    Set(prefix, key, value);
}

void PlayerPrefsManager::RawSetFloat(std::string_view prefix, std::string_view key, float value) {
    Set(prefix, key, value);
}

void PlayerPrefsManager::RawSetString(std::string_view prefix, std::string_view key, std::string_view value) {
    // The text is copied explicitly because a string_view does not convert to Value by itself, and
    // the map must own its characters.
    Set(prefix, key, std::string(value));
}

int32_t PlayerPrefsManager::CommonGetInt(std::string_view key, int32_t defaultValue) const {
    return RawGetInt(kCommon, key, defaultValue);
}
float PlayerPrefsManager::CommonGetFloat(std::string_view key, float defaultValue) const {
    return RawGetFloat(kCommon, key, defaultValue);
}
std::string PlayerPrefsManager::CommonGetString(std::string_view key, std::string_view defaultValue) const {
    return RawGetString(kCommon, key, defaultValue);
}
void PlayerPrefsManager::CommonSetInt(std::string_view key, int32_t value) { RawSetInt(kCommon, key, value); }
void PlayerPrefsManager::CommonSetFloat(std::string_view key, float value) { RawSetFloat(kCommon, key, value); }
void PlayerPrefsManager::CommonSetString(std::string_view key, std::string_view value) {
    RawSetString(kCommon, key, value);
}

void PlayerPrefsManager::Set(std::string_view prefix, std::string_view key, Value value) {
    const std::string name = StoredName(prefix, key);
    // An equal value costs no disk write. The variant compares the type first, so replacing the
    // integer 1 with the float 1.0 counts as a change and is stored.
    if (const Value* old = values_.Find(name); old && *old == value) return;
    // Memory changes before the file does. If the write fails, the getters still return the new
    // value, and the next change writes the full map again.
    values_.Set(name, std::move(value));
    Store();
}

void PlayerPrefsManager::Load() {
    const std::optional<std::string> text = host::ReadTextFile(file_);
    if (!text) return;  // first start on this device
    // The parser owns the parsed document; root, the keys and the text views point into it. Hence
    // names and texts become std::string copies before this function returns.
    simdjson::dom::parser parser;
    simdjson::dom::object root;
    // Asking for an object also refuses valid JSON of another shape, such as a list. The map is
    // still empty at this point, so every getter yields its default.
    if (parser.parse(*text).get(root) != simdjson::SUCCESS) {
        log_.Error("偏好设置文件已损坏，使用默认设置：" + file_.string());
        return;
    }
    for (const auto field : root) {
        const std::string name(field.key);
        const simdjson::dom::element v = field.value;
        using Type = simdjson::dom::element_type;
        bool kept = false;
        if (v.type() == Type::INT64) {
            const int64_t i = v.get_int64().value_unsafe();
            // JSON integers arrive as 64 bits. 3000000000 is above 2147483647, so it is skipped
            // here, where a bare cast would change its value.
            if (i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max()) {
                values_.Set(name, static_cast<int32_t>(i));
                kept = true;
            }
        } else if (v.type() == Type::DOUBLE) {
            const double d = v.get_double().value_unsafe();
            // Checked before the cast, since a double beyond the float range has no float to
            // become: 1e39 is dropped.
            if (std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
                values_.Set(name, static_cast<float>(d));
                kept = true;
            }
        } else if (v.type() == Type::STRING) {
            values_.Set(name, std::string(v.get_string().value_unsafe()));
            kept = true;
        }
        // One bad entry does not stop the others from loading. As it never enters values_, the
        // next Store writes the file without it.
        if (!kept) log_.Error("忽略无法识别的偏好设置 " + name);
    }
}

void PlayerPrefsManager::Store() {
    host::JsonWriter out;
    out.BeginObject();
    for (const auto& [name, value] : values_) {
        out.Key(name);
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            out.Int(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            out.Float(*f);
        } else {
            // Relies on Value having exactly three alternatives. A fourth would land here and make
            // std::get throw, so a new type needs its own branch here and in Load.
            out.String(std::get<std::string>(value));
        }
    }
    out.EndObject();
    std::string error;
    // The setters return nothing, so the log is the one place where a failed write shows.
    if (!host::WriteFileAtomic(file_, out.Text(), &error)) {
        log_.Error("偏好设置写入失败：" + error);
    }
}

}  // namespace mg
