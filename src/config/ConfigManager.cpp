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
    // One parser serves every document: the aggregate drops each before asking for the next.
    DocumentParser parser;
    auto tables =
        std::make_unique<const Tables>([this, &parser](const std::string& name) { return ReadConfig(name, parser); });
    configs_ = std::move(tables);
}

const Tables& ConfigManager::Configs() const {
    if (!configs_) throw std::logic_error("ConfigManager: the tables are read before InitTables has loaded them");
    return *configs_;
}

Document ConfigManager::GetConfig(const std::string& name) const {
    DocumentParser parser;
    return ReadConfig(name, parser);
}

Document ConfigManager::ReadConfig(const std::string& name, DocumentParser& parser) const {
    const std::string address = "Config/" + name + ".json";
    const auto text = assets_.ReadText(address);
    if (!text) {
        throw ConfigError(ConfigError::Kind::Load, "", address,
                          "cannot read the file " + assets_.PathOf(address).string());
    }
    return parser.Parse(name, *text, address);
}

}  // namespace cfg
