// The red dot on a button behind which something can be collected or done, with a number
// when there are several. It is shown while its condition holds; screens call Refresh when
// the change event that can alter the condition fires.
#pragma once

#include "host/ui/Component.h"

#include <functional>
#include <string>

namespace host {
class Text;
}

namespace mg {

class Badge final : public host::Component {
public:
    std::string_view TypeName() const override { return "Badge"; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<Badge>(); }
    void Awake() override;

    // Shown or hidden; a count above 0 is printed on the dot ("99+" past 99).
    void Set(bool shown, int count = 0);
    // How many things wait (0: hidden), asked on Refresh.
    void SetCondition(std::function<int()> count);
    void Refresh();
    bool Shown() const;
    static std::string CountText(int count);

private:
    host::Text* count_ = nullptr;
    std::function<int()> condition_;
};

}  // namespace mg
