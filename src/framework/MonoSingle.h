// The global access point of a scene manager (PageManager, LoadManager, DailyManager...): a
// component on one persistent scene object named "MonoSingRoot" that survives scene changes.
// Instance finds that object (making it when missing) and the manager on it (adding it when
// missing; its Awake is its creation-time set-up). When the manager is destroyed at the end of
// the run a per-type quitting flag is set, and from then on Instance gives none, so nothing is
// created again during shut-down.
#pragma once

#include "host/ui/Node.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace host {
class Scene;
}

namespace mg {

// The scene where the persistent root lives, set once by the composition root.
class MonoSingRoot {
public:
    static constexpr const char* kName = "MonoSingRoot";
    static void SetScene(host::Scene* scene) { scene_ = scene; }
    static host::Scene* Scene() { return scene_; }
    // The root object, made (and kept across scene changes) when missing.
    static host::Node& Get();

private:
    static inline host::Scene* scene_ = nullptr;
};

template <class T>
class MonoSingle {
public:
    // None once the application is quitting.
    static T* Instance();
    // How Instance makes the manager when the root has none (for managers with collaborators).
    static void SetFactory(std::function<std::unique_ptr<T>()> factory) { factory_ = std::move(factory); }
    static bool IsQuitting() { return quitting_; }
    // Called by the manager's OnDestroy: the instance goes and the quitting flag is set.
    static void OnDestroyed(const T* manager) {
        if (manager != current_) return;
        current_ = nullptr;
        quitting_ = true;
    }
    // Forgets everything (tests).
    static void Reset() {
        current_ = nullptr;
        quitting_ = false;
        factory_ = nullptr;
    }

private:
    static inline T* current_ = nullptr;
    static inline bool quitting_ = false;
    static inline std::function<std::unique_ptr<T>()> factory_;
};

template <class T>
T* MonoSingle<T>::Instance() {
    if (quitting_) return nullptr;
    if (current_) return current_;
    host::Node& root = MonoSingRoot::Get();
    T* manager = root.GetComponent<T>();
    if (!manager) {
        std::unique_ptr<T> made;
        if (factory_) {
            made = factory_();
        } else if constexpr (std::is_default_constructible_v<T>) {
            made = std::make_unique<T>();
        }
        if (!made) throw std::logic_error("MonoSingle: no way to make this manager; the start-up sets its factory");
        // Known before Awake runs, so a manager's set-up may reach its own Instance.
        current_ = made.get();
        try {
            manager = &static_cast<T&>(root.AddComponent(std::move(made)));
        } catch (...) {
            current_ = nullptr;
            throw;
        }
    }
    current_ = manager;
    return manager;
}

}  // namespace mg
