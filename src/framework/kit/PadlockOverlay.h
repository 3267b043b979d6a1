// What covers a locked thing: a dark shade, a padlock and one line saying what unlocks it
// ("通关1-5解锁"). While locked the overlay takes the taps meant for what it covers and runs
// the locked-tap action instead (a tip, usually).
#pragma once

#include "host/Event.h"
#include "host/ui/Component.h"

#include <functional>
#include <string>

namespace host {
class Text;
}

namespace mg {

class PadlockOverlay final : public host::Component {
public:
    std::string_view TypeName() const override { return "PadlockOverlay"; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<PadlockOverlay>(); }
    void Awake() override;
    void OnDestroy() override { tap_.Reset(); }

    void Lock(const std::string& hint);
    void Unlock();
    bool IsLocked() const;
    const std::string& Hint() const;
    void SetOnLockedTap(std::function<void()> onTap) { onTap_ = std::move(onTap); }

private:
    host::Text* hint_ = nullptr;
    host::Subscription tap_;
    std::function<void()> onTap_;
};

}  // namespace mg
