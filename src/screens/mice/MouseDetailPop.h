// The mouse detail pop-up, opened from a roster row: the mouse's skin, grade, name, level,
// its four attributes with their growth, the team attribute it gives on display, the food
// its next level costs with the level-up button, and releasing it after a confirmation.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"
#include "rules/MouseRosterModel.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class SpriteSheet;
}

namespace mg {

class MouseDetailPop final : public PageClass<MouseDetailPop> {
public:
    static constexpr std::string_view kTypeName = "MouseDetailPop";

    void Init() override;
    // Shows mouse `id` (a uid of the roster).
    void ApplyInfo(int32_t id);
    int32_t MouseId() const { return id_; }

private:
    void Show();
    void AskRelease();

    std::unique_ptr<MouseRosterModel> model_;
    std::shared_ptr<const host::SpriteSheet> sheet_;
    int32_t id_ = 0;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
