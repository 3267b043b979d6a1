// A parameterless change event. Listeners run in the order they subscribed. Subscribing gives
// a handle that unsubscribes when destroyed, so a screen's subscriptions end with the screen;
// a handle may outlive its event, and a listener may unsubscribe (itself or others) while the
// event is being raised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }
    void Reset();

private:
    friend class Event;
    struct Listeners;
    Subscription(std::weak_ptr<Listeners> owner, uint64_t id) : owner_(std::move(owner)), id_(id) {}
    std::weak_ptr<Listeners> owner_;
    uint64_t id_ = 0;
};

class Event {
public:
    Event();
    [[nodiscard]] Subscription Subscribe(std::function<void()> listener);
    // Adds a listener for the event's whole life (for managers that live as long as the event).
    void SubscribeForever(std::function<void()> listener);
    void Invoke() const;
    size_t ListenerCount() const;

private:
    std::shared_ptr<Subscription::Listeners> listeners_;
};

}  // namespace host
