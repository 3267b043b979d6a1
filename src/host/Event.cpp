// Listener bookkeeping for Event. Listeners are held by id so a handle can remove its own
// entry at any time, even from inside a listener while the event is being raised.
#include "host/Event.h"

#include <algorithm>

namespace host {

struct Subscription::Listeners {
    struct Entry {
        uint64_t id;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Entry> entries;
    uint64_t nextId = 1;

    void Remove(uint64_t id) {
        entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                      entries.end());
    }
};

Subscription::Subscription(Subscription&& other) noexcept : owner_(std::move(other.owner_)), id_(other.id_) {
    other.id_ = 0;
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        owner_ = std::move(other.owner_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Subscription::Reset() {
    if (auto owner = owner_.lock()) owner->Remove(id_);
    owner_.reset();
    id_ = 0;
}

Event::Event() : listeners_(std::make_shared<Subscription::Listeners>()) {}

Subscription Event::Subscribe(std::function<void()> listener) {
    const uint64_t id = listeners_->nextId++;
    listeners_->entries.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
    return Subscription(listeners_, id);
}

void Event::SubscribeForever(std::function<void()> listener) {
    const uint64_t id = listeners_->nextId++;
    listeners_->entries.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
}

void Event::Invoke() const {
    // Work on a snapshot; skip entries removed by an earlier listener of this same call.
    const auto snapshot = listeners_->entries;
    for (const auto& entry : snapshot) {
        const auto& live = listeners_->entries;
        const bool stillThere =
            std::any_of(live.begin(), live.end(), [&](const auto& e) { return e.id == entry.id; });
        if (stillThere) (*entry.fn)();
    }
}

size_t Event::ListenerCount() const { return listeners_->entries.size(); }

}  // namespace host
