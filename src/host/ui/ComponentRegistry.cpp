#include "host/ui/ComponentRegistry.h"

namespace host {

ComponentRegistry::ComponentRegistry() {
    RegisterBuiltinComponents(*this);
}

void ComponentRegistry::Register(std::string type, ComponentReader reader) {
    readers_[std::move(type)] = std::move(reader);
}

const ComponentReader* ComponentRegistry::Find(std::string_view type) const {
    auto it = readers_.find(type);
    return it == readers_.end() ? nullptr : &it->second;
}

}  // namespace host
