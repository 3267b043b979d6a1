// One row of the floating tips: it rises into place while fading in, is pushed up by the rows
// that come after it, and is hidden again when its time is up.
#pragma once

#include "framework/Page.h"
#include "host/anim/TweenRunner.h"
#include "host/ui/Geometry.h"

#include <string>

namespace host {
class Node;
class Text;
class TransparencyGroup;
}  // namespace host

namespace mg {

class TipTextItemCpt final : public Page {
public:
    // Game time at which the row goes.
    double deadTime = 0.0;
    host::TransparencyGroup* panel = nullptr;
    host::Node* textRoot = nullptr;
    host::Text* text = nullptr;
    // Where the template's parts are (paths from the row).
    std::string textRootPath = "TextRoot";
    std::string textPath = "TextRoot/Text";

    std::string_view TypeName() const override { return "TipTextItemCpt"; }
    std::unique_ptr<host::Component> Clone() const override;
    // Takes its transparency group and its text parts.
    void Awake() override;
    void Update(const host::FrameTime& time) override;

    // Shows `obj` at `worldPos`: the row starts 100 units lower and transparent, and over
    // 0.2 s fades in while it rises into place.
    void ApplyInfo(const std::string& obj, host::Vec2 worldPos, double deadTime);
    // Moves the row up by 60 units over 0.2 s, on top of any move already running.
    void MoveUp();

    host::TweenRunner& Tweens() { return tweens_; }

private:
    host::TweenRunner tweens_;
};

}  // namespace mg
