// The host's background scene loading: starts loading a scene by name, to replace the current
// one once the load is allowed to activate.
#pragma once

#include "host/ui/AsyncSceneLoad.h"

#include <memory>
#include <string>

namespace host {

class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    // The pending load, with activation held back (allowSceneActivation false); throws
    // std::runtime_error for a scene the loader does not know.
    virtual std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name) = 0;
};

}  // namespace host
