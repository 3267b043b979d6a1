// Finding a screen's parts by path from its page object; a template without them is a fault
// of the template, reported with the page and the path.
#pragma once

#include "host/ui/Node.h"

#include <stdexcept>
#include <string>

namespace mg {

// The component T (named `kind` in the error, "a button") on the node at `path` under `root`.
template <class T>
T& PartAt(host::Node& root, const char* path, const char* kind) {
    host::Node* node = root.Find(path);
    T* part = node ? node->GetComponent<T>() : nullptr;
    if (!part) throw std::runtime_error("screen " + root.Path() + ": no " + kind + " at \"" + path + "\"");
    return *part;
}

}  // namespace mg
