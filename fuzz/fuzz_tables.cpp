// Replaces one of the bundled table documents (chosen by the first byte) with arbitrary bytes
// and loads every table, then runs validation. A broken document must give a located
// cfg::ConfigError; anything else escaping, or a crash, is a fault.
#include "config/Tables.h"
#include "config/Validation.h"
#include "host/Files.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#ifndef MG_DEFAULT_ASSETS
#define MG_DEFAULT_ASSETS "assets"
#endif

namespace {

const std::map<std::string, std::string>& Bundled() {
    static const std::map<std::string, std::string> docs = [] {
        std::map<std::string, std::string> out;
        const host::Assets assets(MG_DEFAULT_ASSETS);
        for (const std::string_view name : cfg::Tables::DocumentNames()) {
            auto text = assets.ReadText("Config/" + std::string(name) + ".json");
            if (!text) std::abort();
            out[std::string(name)] = std::move(*text);
        }
        return out;
    }();
    return docs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& docs = Bundled();
    const std::string target(cfg::Tables::DocumentNames()[data[0] % cfg::Tables::DocumentNames().size()]);
    const std::string replaced(reinterpret_cast<const char*>(data + 1), size - 1);
    const cfg::Loader loader = [&](const std::string& name) {
        return cfg::Document::Parse(name, name == target ? replaced : docs.at(name));
    };
    try {
        const cfg::Tables tables(loader);
        cfg::Validate(tables);
    } catch (const cfg::ConfigError&) {
    }
    return 0;
}
