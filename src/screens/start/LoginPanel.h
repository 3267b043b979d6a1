// The start screen: the login music, and the start button, shown only while the player is
// signed in and allowed to play. Pressing it starts the game once: a player barred by the
// play-time rules for minors is told so; otherwise the button goes for good and the main
// scene loads behind the loading screen, then the start sequence runs.
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"

namespace mg {

struct StartServices;

class LoginPanel final : public PageClass<LoginPanel> {
public:
    static constexpr std::string_view kTypeName = "LoginPanel";
    static constexpr const char* kBarredTip = "由于未成年人防沉迷限制，您今天已经无法继续游戏";

    // What the screen works with; a screen left unbound (opened as a bare page) keeps its
    // button hidden.
    void Bind(StartServices& services) { services_ = &services; }
    // Takes the start button ("Start"), starts the login music.
    void Init() override;
    // Shows the start button while the player is signed in and allowed, until it was pressed.
    void Update(const host::FrameTime& time) override;
    void StartGame();

    host::Node* start = nullptr;
    bool Started() const { return started_; }

private:
    void ShowStart();

    StartServices* services_ = nullptr;
    bool started_ = false;
    host::Subscription click_;
};

}  // namespace mg
