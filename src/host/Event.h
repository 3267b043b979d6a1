// The one change-notification mechanism of the game: rules' change events (parameterless) and
// widget signals that carry values (a toggle's state, a slider's value, an animation event's
// name) are both a Signal. Listeners run in the order they subscribed. Subscribing gives a
// handle that unsubscribes when destroyed, so a screen's subscriptions end with the screen; a
// handle may outlive its signal, and a listener may unsubscribe (itself or others) while the
// signal is being raised.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace host {

// Ends one listener when it is destroyed or reset.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    // Ends the listener now (nothing when it has ended already).
    void Reset() {
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    bool Active() const { return bool(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

template <class... Args>
class Signal {
public:
    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> listener);
    // A listener for the signal's whole life (for managers that live as long as the signal).
    void SubscribeForever(std::function<void(Args...)> listener) { Add(std::move(listener)); }
    void Invoke(Args... args) const;
    size_t ListenerCount() const { return slots_->list.size(); }

private:
    struct Slots {
        uint64_t nextId = 1;
        std::vector<std::pair<uint64_t, std::function<void(Args...)>>> list;
    };
    uint64_t Add(std::function<void(Args...)> listener);
    std::shared_ptr<Slots> slots_;
};

// A parameterless change event (ItemEvent, LevelEvent...).
using Event = Signal<>;

template <class... Args>
uint64_t Signal<Args...>::Add(std::function<void(Args...)> listener) {
    uint64_t id = slots_->nextId++;
    slots_->list.emplace_back(id, std::move(listener));
    return id;
}

template <class... Args>
Subscription Signal<Args...>::Subscribe(std::function<void(Args...)> listener) {
    uint64_t id = Add(std::move(listener));
    std::weak_ptr<Slots> weak = slots_;
    return Subscription([weak, id] {
        if (auto slots = weak.lock()) {
            auto& list = slots->list;
            list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& s) { return s.first == id; }),
                       list.end());
        }
    });
}

template <class... Args>
void Signal<Args...>::Invoke(Args... args) const {
    // Keep the slots alive and walk by id, so listeners may (un)subscribe while we run.
    std::shared_ptr<Slots> slots = slots_;
    std::vector<uint64_t> ids;
    ids.reserve(slots->list.size());
    for (const auto& s : slots->list) ids.push_back(s.first);
    for (uint64_t id : ids) {
        auto it = std::find_if(slots->list.begin(), slots->list.end(), [id](const auto& s) { return s.first == id; });
        if (it == slots->list.end()) continue;
        auto listener = it->second;  // copy: the listener may unsubscribe itself
        listener(args...);
    }
}

}  // namespace host
