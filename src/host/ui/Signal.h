// A change notification that carries values (a toggle's new state, a slider's value, an
// animation event's name). Listeners run in connection order; a Connection handle ends its
// listener when destroyed, so a screen's listeners end with the screen. A listener may
// disconnect itself or others while the signal is being raised.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace host {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }
    void Disconnect();
    bool Connected() const { return bool(disconnect_); }

private:
    std::function<void()> disconnect_;
};

template <class... Args>
class Signal {
public:
    Signal() : slots_(std::make_shared<Slots>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener);
    // A listener for the signal's whole life.
    void ConnectForever(std::function<void(Args...)> listener) { Add(std::move(listener)); }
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

inline Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
}

inline void Connection::Disconnect() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
}

template <class... Args>
uint64_t Signal<Args...>::Add(std::function<void(Args...)> listener) {
    uint64_t id = slots_->nextId++;
    slots_->list.emplace_back(id, std::move(listener));
    return id;
}

template <class... Args>
Connection Signal<Args...>::Connect(std::function<void(Args...)> listener) {
    uint64_t id = Add(std::move(listener));
    std::weak_ptr<Slots> weak = slots_;
    return Connection([weak, id] {
        if (auto slots = weak.lock()) {
            auto& list = slots->list;
            list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& s) { return s.first == id; }),
                       list.end());
        }
    });
}

template <class... Args>
void Signal<Args...>::Invoke(Args... args) const {
    // Keep the slots alive and walk by id, so listeners may (dis)connect while we run.
    std::shared_ptr<Slots> slots = slots_;
    std::vector<uint64_t> ids;
    ids.reserve(slots->list.size());
    for (const auto& s : slots->list) ids.push_back(s.first);
    for (uint64_t id : ids) {
        auto it = std::find_if(slots->list.begin(), slots->list.end(), [id](const auto& s) { return s.first == id; });
        if (it == slots->list.end()) continue;
        auto listener = it->second;  // copy: the listener may disconnect itself
        listener(args...);
    }
}

}  // namespace host
