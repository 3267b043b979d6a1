// A bar that fills from the left with the value printed on it ("1.2K/5K", or "40%"). When the
// value changes the fill runs to its new length at `fillSpeed` (bars a second; 0 jumps), so a
// player sees it move.
#pragma once

#include "host/ui/Component.h"

#include <string>

namespace host {
class Node;
class Text;
}  // namespace host

namespace mg {

class ProgressBar final : public host::Component {
public:
    bool percent = false;    // print the share instead of value/max
    float fillSpeed = 2.0f;  // bars a second

    std::string_view TypeName() const override { return "ProgressBar"; }
    std::unique_ptr<host::Component> Clone() const override;
    void Awake() override;
    void Update(const host::FrameTime& time) override;

    // The bar shows `value` of `max`; a max of 0 or below shows an empty bar.
    void SetValue(double value, double max);
    // The fill jumps to the value at once.
    void Snap();
    // The share the value is of the max (0-1) and the share the fill shows now.
    float Target() const { return target_; }
    float Shown() const { return shown_; }
    const std::string& Label() const;
    // The text for `value` of `max`: "value/max" abbreviated, or the whole percent.
    static std::string LabelOf(double value, double max, bool percent);

private:
    void ShowFill();
    host::Node* fill_ = nullptr;
    host::Text* text_ = nullptr;
    float target_ = 0.0f;
    float shown_ = 0.0f;
};

}  // namespace mg
