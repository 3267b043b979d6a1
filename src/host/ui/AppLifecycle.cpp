/*
 * Turns state reports into events, changing the flag before invoking so that handlers see the new
 * state and a repeated report from inside one is ignored.
 */
#include "host/ui/AppLifecycle.h"

namespace host {

void AppLifecycle::Pause() {
    if (paused_) return;
    paused_ = true;
    onPause.Invoke();
}

void AppLifecycle::Resume() {
    if (!paused_) return;
    paused_ = false;
    onResume.Invoke();
}

void AppLifecycle::LoseFocus() {
    if (!focused_) return;
    focused_ = false;
    onFocusLost.Invoke();
}

void AppLifecycle::GainFocus() {
    if (focused_) return;
    focused_ = true;
    onFocusGained.Invoke();
}

void AppLifecycle::Quit() {
    // Set even on a repeated call; `quitted_` alone decides whether the event fires.
    quitRequested_ = true;
    if (quitted_) return;
    quitted_ = true;
    onQuit.Invoke();
}

}  // namespace host
