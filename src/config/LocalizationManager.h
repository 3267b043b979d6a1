// Fixed interface texts by numeric text id, read from the localization table. Screens fill
// their labels with the LocalizationText component, which parses the decimal id its template
// carries with ParseTextId; rules and tips call GetLocalizedValue. There is no language switch at run time.
#pragma once

#include "config/ConfigManager.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace cfg {

// The languages the text tables are written for. The manager keeps one; no lookup reads it.
enum class LocalizationType { CN = 0, TC = 1, JP = 2, EN = 3 };

// One text in the four languages, as the translators' sheets describe it. Nothing fills or
// reads these two records; the text tables are written for these languages.
struct LocalizationConfig {
    int32_t ID = 0;
    std::string CN;
    std::string TC;
    std::string JP;
    std::string EN;
};
struct LocalizationConfig2 {
    int32_t ID = 0;
    std::string CN;
    std::string TC;
    std::string JP;
    std::string EN;
};

class LocalizationManager {
public:
    // The game's manager, reading the tables of ConfigManager::Instance().
    static LocalizationManager& Instance();

    explicit LocalizationManager(const ConfigManager& configs) : configs_(&configs) {}

    // The Text of the localization row `key`; an id without a row is a lookup error of the
    // table (a ConfigError of Kind::Lookup), never a placeholder.
    const std::string& GetLocalizedValue(int32_t key) const;
    // The same lookup in a given set of tables, for the rules, which hold their tables.
    static const std::string& TextOf(const Tables& tables, int32_t key);

    // Parses a template's text id ("69"): optional surrounding spaces, an optional sign,
    // digits. Anything else is a fault of the template (std::invalid_argument naming the key).
    static int32_t ParseTextId(std::string_view key);

    LocalizationType localizationType = LocalizationType::CN;
    std::string missingTextString = "null";

private:
    const ConfigManager* configs_;
};

}  // namespace cfg
