// A device store in memory for the platform stand-ins' tests.
#pragma once

#include "host/platform/PlatformStore.h"

#include <map>
#include <string>

namespace host::platform::test {

class MemoryStore final : public PlatformStore {
public:
    std::string Get(std::string_view key) const override {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::string() : it->second;
    }
    void Set(std::string_view key, std::string_view value) override { values[std::string(key)] = std::string(value); }
    std::map<std::string, std::string> values;
};

}  // namespace host::platform::test
