// Finding a kit piece's parts by path from its own node: a template without them is a fault
// of the template, reported with the node and the path.
#pragma once

#include "host/ui/Node.h"

#include <stdexcept>
#include <string>

namespace mg::kit {

// The component T (named `kind` in the error, "a button") on the node at `path` under `root`;
// an empty path is `root` itself.
template <class T>
T& Part(host::Node& root, const std::string& path, const char* kind) {
    host::Node* node = path.empty() ? &root : root.Find(path);
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) {
        throw std::runtime_error(root.Path() + ": no " + kind + " at \"" + (path.empty() ? "." : path) + "\"");
    }
    return *part;
}

}  // namespace mg::kit
