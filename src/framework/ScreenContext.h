// What a screen may use, handed to every page before its Init: the rules' operations and
// change events, the feature services, rewarded videos, the page stack, tips, audio, asset
// loading and the log. It is the one way a page reaches the game: no page looks a manager up
// on its own, so a test builds a page on a world of its choosing.
#pragma once

#include "framework/PageName.h"

#include <functional>
#include <string>

namespace host {
class Clock;
class Log;
}  // namespace host

namespace mg {

class AddressManager;
class AudioManager;
class FeatureServices;
class GuideManager;
class MainManager;
class Page;
class PageManager;
class RewardedVideo;
class TipsManager;

struct ScreenContext {
    MainManager& main;           // every change to the player, and the change events
    FeatureServices& features;   // draws, tasks, the shop
    RewardedVideo& video;        // rewarded videos, tagged with their scenario
    PageManager& pages;          // opening and closing pages
    AddressManager& addresses;   // sprites, templates, clips by address
    AudioManager& audio;         // music and effects
    host::Log& log;
    // Opens a web address in the system's browser (the privacy policy); set by the front end.
    std::function<bool(const std::string& url)> openUrl;
    std::string privacyPolicyUrl;
    // Puts a text on the system's clipboard (the save's export); false where there is none.
    std::function<bool(const std::string& text)> copyText;
    // The tutorial on the guide layer; none where the screens run without one.
    GuideManager* guide = nullptr;
    // The tip presenter of the screen root; none until the root's template made one.
    TipsManager* Tips() const;
    // Opens `page`; a page whose screen is not in the game yet (no row in the page
    // configuration) is only logged, and gives none.
    Page* OpenIfBuilt(PageName page) const;
};

}  // namespace mg
