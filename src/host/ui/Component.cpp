#include "host/ui/Component.h"

#include "host/ui/Node.h"

#include <stdexcept>
#include <string>

namespace host {

std::unique_ptr<Component> Component::Clone() const {
    if (maker_) return (*maker_)();
    std::string where = node_ ? node_->Path() : std::string("a node");
    throw std::logic_error("component " + std::string(TypeName()) + " on " + where +
                           " cannot be copied: it was not made from a template and has no Clone");
}

}  // namespace host
