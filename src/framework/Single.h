// The global access point of a plain manager (MainManager, ConfigManager, AddressManager...):
// created on first use by its parameterless constructor and kept for the run. A manager that
// needs collaborators is installed by the composition root instead; tests install a fresh one
// and reset it afterwards.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace mg {

template <class T>
class Single {
public:
    static T& Instance() {
        if (!instance_) {
            if constexpr (std::is_default_constructible_v<T>) {
                instance_ = std::make_unique<T>();
            } else {
                throw std::logic_error(std::string("Single: ") + typeid(T).name() +
                                       " needs its collaborators; the start-up installs it before first use");
            }
        }
        return *instance_;
    }
    static bool Exists() { return instance_ != nullptr; }
    static T& Install(std::unique_ptr<T> instance) {
        instance_ = std::move(instance);
        return *instance_;
    }
    static void Reset() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace mg
