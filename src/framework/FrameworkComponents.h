// Registers the component types the framework adds to screen templates: pages, tab pages,
// the tips manager and its rows, the material animator, click sounds, volume catchers and
// the tap effect, the demonstration screens and the screen kit's pieces.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace host {
class ComponentRegistry;
class Log;
class PointerInput;
}  // namespace host

namespace mg {

class AddressManager;

struct FrameworkServices {
    host::PointerInput& input;
    host::Log& log;
    AddressManager& addresses;
    // The text of a localization id.
    std::function<std::string(int)> localize;
    // A tap on an item cell without a handler of its own opens the item's detail with this.
    std::function<void(int32_t itemId)> openItemDetail = {};
};

void RegisterFrameworkComponents(host::ComponentRegistry& registry, const FrameworkServices& services);

}  // namespace mg
