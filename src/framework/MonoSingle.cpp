/*
 * Looks the root up by name under the scene's root on each call; one already marked destroyed is
 * passed over and replaced.
 */
#include "framework/MonoSingle.h"

#include "host/ui/Scene.h"

namespace mg {

host::Node& MonoSingRoot::Get() {
    if (!scene_) throw std::logic_error("MonoSingRoot: no scene has been set for the persistent root");
    if (host::Node* found = scene_->Root().FindChild(kName); found && !found->IsDestroyed()) return *found;
    host::Node& root = scene_->Root().AddChild(std::make_unique<host::Node>(kName));
    root.rect.Stretch();
    root.dontDestroyOnLoad = true;
    return root;
}

}  // namespace mg
