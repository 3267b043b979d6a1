// The draw, shop, task and gift-code services of one run, built on the game's MainManager and
// hooked into the session start (new game and online), the daily reset and the industry income.
#pragma once

#include "features/DrawManager.h"
#include "features/GiftCodeManager.h"
#include "features/ShopManager.h"
#include "features/TaskManager.h"

namespace mg {

class RewardedVideo;
class DailyManager;
class DrawPresentation;
class MainManager;

class FeatureServices {
public:
    // Binds the session steps and the income seam on `main`, and the daily reset on `daily`
    // when there is one. Gift codes go out through `http` to the service `giftSettings` names. One set
    // of services per MainManager: binding twice throws.
    FeatureServices(MainManager& main, RewardedVideo& video, DrawPresentation& pages, DailyManager* daily,
                    host::net::HttpClient& http, host::GiftCodeSettings giftSettings);
    FeatureServices(const FeatureServices&) = delete;
    FeatureServices& operator=(const FeatureServices&) = delete;

    // The draw pages (result pop-up, video offer): the draw screen's buttons open them too.
    DrawPresentation& drawPages;
    DrawManager draws;
    ShopManager shop;
    TaskManager tasks;
    GiftCodeManager gifts;
};

}  // namespace mg
