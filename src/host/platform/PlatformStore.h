// Where the local platform stand-ins keep what a real service keeps on the device (whether
// someone signed in, the installation's open id, a minor's play time of the day). The game
// hands them its preference store.
#pragma once

#include <string>
#include <string_view>

namespace host::platform {

class PlatformStore {
public:
    virtual ~PlatformStore() = default;
    // The stored text, or empty when there is none.
    virtual std::string Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view value) = 0;
};

}  // namespace host::platform
