#include "host/ui/LocalSceneLoader.h"

#include <stdexcept>

namespace host {

namespace {

class LocalLoad final : public AsyncSceneLoad {
public:
    explicit LocalLoad(std::function<void()> activate) : activate_(std::move(activate)) { allowSceneActivation = false; }
    float Progress() const override { return active_ ? 1.0f : 0.9f; }
    bool IsDone() const override {
        if (!active_ && allowSceneActivation) {
            active_ = true;
            if (activate_) activate_();
        }
        return active_;
    }

private:
    std::function<void()> activate_;
    mutable bool active_ = false;
};

}  // namespace

std::shared_ptr<AsyncSceneLoad> LocalSceneLoader::LoadSceneAsync(const std::string& name) {
    const auto it = scenes_.find(name);
    if (it == scenes_.end()) throw std::runtime_error("no scene named \"" + name + "\" to load");
    return std::make_shared<LocalLoad>(it->second);
}

}  // namespace host
