// What the start screen and the privacy pop-up use: the sign-in, the preferences, the
// browser, the tips, the music, the quit, the loading manager (made by the first press of the
// start button) and the start sequence it runs once the main scene is active.
#pragma once

#include "screens/start/StartSteps.h"

#include <functional>
#include <string>

namespace host {
class Log;
class TemplateLibrary;
namespace platform {
class UrlOpener;
}
}  // namespace host

namespace mg {

class AudioManager;
class LoadManager;
class LoginManager;
class PlayerPrefsManager;

struct StartServices {
    LoginManager& login;
    PlayerPrefsManager& prefs;
    host::platform::UrlOpener& urls;
    std::string privacyPolicyUrl;
    host::TemplateLibrary& templates;
    AudioManager& audio;
    host::Log& log;
    std::function<void(const std::string&)> showTip;
    std::function<void()> quit;
    std::function<LoadManager&()> loadManager;
    StartSteps steps;
};

}  // namespace mg
