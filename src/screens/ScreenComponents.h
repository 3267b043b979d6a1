// Registers the page classes of the game's screens, so their templates can name them.
#pragma once

namespace host {
class ComponentRegistry;
}

namespace mg {

void RegisterScreenComponents(host::ComponentRegistry& registry);

}  // namespace mg
