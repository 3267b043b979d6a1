// The owner of the tables. InitTables reads the 28 documents from the bundled assets
// ("Config/" + name + ".json") and keeps the finished Tables; every other part of the game
// reads them through Configs(). One instance serves the game; tests build their own.
#pragma once

#include "config/Tables.h"
#include "host/Files.h"

#include <memory>
#include <string>

namespace cfg {

class ConfigManager {
public:
    // The game's manager, created on first use over the folder "assets"; the start-up points
    // it at the real assets folder with SetAssets before InitTables.
    static ConfigManager& Instance();

    explicit ConfigManager(host::Assets assets = host::Assets("assets"));

    void SetAssets(host::Assets assets) { assets_ = std::move(assets); }
    const host::Assets& Assets() const { return assets_; }

    // Builds a new Tables with GetConfig as its loader and keeps it. Every loading error
    // propagates (a ConfigError saying what and where); Configs then stays as it was.
    void InitTables();

    bool HasConfigs() const { return configs_ != nullptr; }
    // The tables; asking before InitTables has succeeded is a fault of the caller.
    const Tables& Configs() const;

    // The document at "Config/" + name + ".json", parsed. A missing or unreadable file, or text
    // that is not well-formed JSON, is a Kind::Load error naming the file.
    Document GetConfig(const std::string& name) const;

private:
    Document ReadConfig(const std::string& name, DocumentParser& parser) const;

    host::Assets assets_;
    std::unique_ptr<const Tables> configs_;
};

}  // namespace cfg
