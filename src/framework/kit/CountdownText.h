// A timer on a text: "00:12:34" under a day, "2天3小时" from a day on. The time left comes from
// the caller (a function, usually the rules' end time minus their clock) or counts down with
// the frames; when it reaches zero the text reads "00:00:00" and the end callback runs once.
#pragma once

#include "host/ui/Component.h"

#include <functional>
#include <string>

namespace host {
class Text;
}

namespace mg {

class CountdownText final : public host::Component {
public:
    std::string_view TypeName() const override { return "CountdownText"; }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<CountdownText>(); }
    void Awake() override;
    void Update(const host::FrameTime& time) override;

    // Counts down what `secondsLeft` says, asked each frame.
    void Start(std::function<double()> secondsLeft, std::function<void()> onEnd = {});
    // Counts down `seconds` of frame time.
    void StartFor(double seconds, std::function<void()> onEnd = {});
    void Stop();
    bool Running() const { return running_; }

    // The timer text for `seconds` left (partial seconds count as a whole one).
    static std::string Format(double seconds);

private:
    void Show(double left);
    host::Text* text_ = nullptr;
    std::function<double()> secondsLeft_;
    std::function<void()> onEnd_;
    double frameLeft_ = 0.0;
    bool byFrames_ = false;
    bool running_ = false;
};

}  // namespace mg
