// Scene loading for this engine, where one scene graph serves every scene: a scene is a name
// with what activating it does (the start scene's objects leave; the main scene's containers
// are already built from the screen root). Its templates load synchronously when used, so a
// load is ready at once: it reports 0.9 until allowed to activate, and activates when it is
// next asked whether it is done.
#pragma once

#include "host/ui/SceneLoader.h"

#include <functional>
#include <map>

namespace host {

class LocalSceneLoader final : public SceneLoader {
public:
    // `activate` runs once, when a load of `name` activates.
    void Add(const std::string& name, std::function<void()> activate) { scenes_[name] = std::move(activate); }
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name) override;

private:
    std::map<std::string, std::function<void()>> scenes_;
};

}  // namespace host
