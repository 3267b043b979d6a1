// Registers the screen kit's pieces as component types, so templates can name them: title
// bar, tab strip, recycling list, item cell, progress bar, cost button, countdown, badge,
// padlock, guide marker, and the confirm and amount-chooser pop-ups.
#pragma once

#include <cstdint>
#include <functional>

namespace host {
class ComponentRegistry;
class Log;
}  // namespace host

namespace mg {

class AddressManager;

struct KitServices {
    AddressManager& addresses;
    host::Log& log;
    // What a tap on an item cell does when its screen gave it nothing else: open the item's
    // detail. Empty: such a tap does nothing.
    std::function<void(int32_t itemId)> openItemDetail;
};

void RegisterKitComponents(host::ComponentRegistry& registry, const KitServices& services);

}  // namespace mg
