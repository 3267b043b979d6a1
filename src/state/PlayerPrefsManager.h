// Settings that belong to the device rather than to the player's save: privacy consent and
// the audio volumes. They live in their own file (default $XDG_CONFIG_HOME/mousegang/
// prefs.json), so deleting the save or starting a new game leaves them alone. Every change is
// written at once, crash-safely; a damaged file reads as defaults and is replaced by the next
// change. Stored names are prefix + ":" + key; the game's own keys use the prefix "Common".
#pragma once

#include "state/OrderedMap.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace host {
class Log;
}

namespace mg {

class PlayerPrefsManager {
public:
    // Reads the preferences at `file` (missing: all defaults).
    PlayerPrefsManager(std::filesystem::path file, host::Log& log);
    // prefs.json in the preferences folder; `configFolder` overrides that folder.
    static std::filesystem::path DefaultPath(const std::filesystem::path& configFolder = {});

    // A missing key, or one stored with another type, yields `defaultValue`.
    int32_t RawGetInt(std::string_view prefix, std::string_view key, int32_t defaultValue) const;
    float RawGetFloat(std::string_view prefix, std::string_view key, float defaultValue) const;
    std::string RawGetString(std::string_view prefix, std::string_view key, std::string_view defaultValue) const;
    void RawSetInt(std::string_view prefix, std::string_view key, int32_t value);
    void RawSetFloat(std::string_view prefix, std::string_view key, float value);
    void RawSetString(std::string_view prefix, std::string_view key, std::string_view value);

    int32_t CommonGetInt(std::string_view key, int32_t defaultValue) const;
    float CommonGetFloat(std::string_view key, float defaultValue) const;
    std::string CommonGetString(std::string_view key, std::string_view defaultValue) const;
    void CommonSetInt(std::string_view key, int32_t value);
    void CommonSetFloat(std::string_view key, float value);
    void CommonSetString(std::string_view key, std::string_view value);

    const std::filesystem::path& Path() const { return file_; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    static std::string StoredName(std::string_view prefix, std::string_view key);
    template <typename T>
    const T* Get(std::string_view prefix, std::string_view key) const;
    void Set(std::string_view prefix, std::string_view key, Value value);
    void Load();
    void Store();

    std::filesystem::path file_;
    host::Log& log_;
    OrderedMap<std::string, Value> values_;
};

}  // namespace mg
