// A scene loading in the background, as the host's scene loader hands it out: its progress
// (0–1; a load held back from activating stops at 0.9), whether it is done (loaded and
// active), and the permission to activate, which the loading screen gives at 100 %.
#pragma once

namespace host {

class AsyncSceneLoad {
public:
    virtual ~AsyncSceneLoad() = default;
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    bool allowSceneActivation = true;
};

}  // namespace host
