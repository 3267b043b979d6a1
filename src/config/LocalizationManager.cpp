/*
 * Finds interface texts by number in the localization table and turns the ids written in templates
 * into those numbers. Nothing is cached: each lookup goes through the manager's current tables, so
 * asking before they are loaded throws.
 */
#include "config/LocalizationManager.h"

#include <charconv>
#include <stdexcept>

namespace cfg {

LocalizationManager& LocalizationManager::Instance() {
    static LocalizationManager instance(ConfigManager::Instance());
    return instance;
}

const std::string& LocalizationManager::GetLocalizedValue(int32_t key) const { return TextOf(configs_->Configs(), key); }

const std::string& LocalizationManager::TextOf(const Tables& tables, int32_t key) {
    return tables.TbL10nConfig().Get(key).Text;
}

int32_t LocalizationManager::ParseTextId(std::string_view key) {
    std::string_view digits = key;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!digits.empty() && isSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isSpace(digits.back())) digits.remove_suffix(1);
    // std::from_chars takes a minus but no plus, so "+69" loses its sign here, while "+-5" keeps
    // it and is refused.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The end check refuses trailing characters such as "69a"; the error code covers overflow.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument("text id \"" + std::string(key) + "\" is not a decimal integer");
    }
    return id;
}

}  // namespace cfg
