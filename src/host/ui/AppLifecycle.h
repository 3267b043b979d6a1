// The application's life as the platform reports it: going to the background and back
// (pause/resume), losing and regaining the focus, and quitting. The front end (the SDL window
// loop, the headless driver) reports them here; the game subscribes to save and pay out.
// Repeated reports of the same state are passed on once.
#pragma once

#include "host/Event.h"

namespace host {

class AppLifecycle {
public:
    Event onPause;
    Event onResume;
    Event onFocusLost;
    Event onFocusGained;
    Event onQuit;

    void Pause();
    void Resume();
    void LoseFocus();
    void GainFocus();
    // Reported once; afterwards QuitRequested stays true.
    void Quit();
    // The game asks to end (a declined privacy policy, a cancelled sign-in); the frame loop
    // stops after the current frame and reports Quit.
    void RequestQuit() { quitRequested_ = true; }

    bool Paused() const { return paused_; }
    bool Focused() const { return focused_; }
    bool QuitRequested() const { return quitRequested_; }
    bool Quitted() const { return quitted_; }

private:
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitted_ = false;
};

}  // namespace host
