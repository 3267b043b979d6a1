#include "config/ConfigManager.h"

#include <stdexcept>

namespace cfg {

ConfigManager& ConfigManager::Instance() {
    static ConfigManager instance;
    return instance;
}

ConfigManager::ConfigManager(host::Assets assets) : assets_(std::move(assets)) {}

void ConfigManager::InitTables() {
    // Built aside and only then stored, so a failure leaves no partial table set behind.
    auto tables = std::make_unique<const Tables>([this](const std::string& name) { return GetConfig(name); });
    configs_ = std::move(tables);
}

const Tables& ConfigManager::Configs() const {
    if (!configs_) throw std::logic_error("ConfigManager: the tables are read before InitTables has loaded them");
    return *configs_;
}

Document ConfigManager::GetConfig(const std::string& name) const {
    const std::string address = "Config/" + name + ".json";
    const auto text = assets_.ReadText(address);
    if (!text) {
        throw ConfigError(ConfigError::Kind::Load, "", address,
                          "cannot read the file " + assets_.PathOf(address).string());
    }
    return Document::Parse(name, *text, address);
}

}  // namespace cfg
