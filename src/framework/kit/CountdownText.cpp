/*
 * Runs a timer on a text from one of two sources, a function or frame time. Both starts and each
 * Update go through Show, which writes the text and ends the timer at zero.
 */
#include "framework/kit/CountdownText.h"

#include "framework/kit/KitParts.h"
#include "host/ui/FrameTime.h"
#include "host/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace mg {

void CountdownText::Awake() {
    text_ = &kit::Part<host::Text>(GetNode(), "", "text");
}

std::string CountdownText::Format(double seconds) {
    // Rounds up, so 0.4 seconds still reads 00:00:01; the tiny subtraction keeps floating-point
    // noise just above a whole second from adding one. 183600 seconds give 2 days and 3 hours.
    const long long whole = seconds > 0.0 ? (long long)std::ceil(seconds - 1e-9) : 0;
    char out[48];
    if (whole >= 86400) {
        std::snprintf(out, sizeof out, "%lld天%lld小时", whole / 86400, whole % 86400 / 3600);
    } else {
        std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
    }
    return out;
}

void CountdownText::Start(std::function<double()> secondsLeft, std::function<void()> onEnd) {
    secondsLeft_ = std::move(secondsLeft);
    onEnd_ = std::move(onEnd);
    byFrames_ = false;
    running_ = true;
    // If no time is left, the timer ends and onEnd runs before Start returns.
    Show(secondsLeft_ ? secondsLeft_() : 0.0);
}

void CountdownText::StartFor(double seconds, std::function<void()> onEnd) {
    secondsLeft_ = nullptr;
    onEnd_ = std::move(onEnd);
    frameLeft_ = seconds;
    byFrames_ = true;
    running_ = true;
    Show(frameLeft_);
}

void CountdownText::Stop() {
    running_ = false;
}

void CountdownText::Update(const host::FrameTime& time) {
    if (!running_) return;
    if (byFrames_) frameLeft_ -= time.deltaTime;
    Show(byFrames_ ? frameLeft_ : (secondsLeft_ ? secondsLeft_() : 0.0));
}

void CountdownText::Show(double left) {
    text_->text = Format(left);
    if (left > 0.0 || !running_) return;
    // Cleared before the callback, so a restart made inside it stays in force.
    running_ = false;
    // Moved out first: the callback may start the timer again.
    auto onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) onEnd();
}

}  // namespace mg
