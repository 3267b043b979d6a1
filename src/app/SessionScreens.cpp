#include "app/SessionScreens.h"

#include "config/LocalizationManager.h"
#include "host/Files.h"

namespace mg::app {

SessionScreens::SessionScreens(Game& game, const host::Assets& assets, host::AudioDevice& audio)
    : game_(game),
      prefs_(PlayerPrefsManager::DefaultPath(), game.Log()),
      screens_(ScreenRoot::Options{assets, &game.Log(), &prefs_, &audio,
                                   [](int id) { return cfg::LocalizationManager::Instance().GetLocalizedValue(id); },
                                   "UI/UGUI", {}},
               GameScreens::Session{game.Main(), game.Features(), game.Ads(), game.Log()}),
      hooks_(game.Follow(screens_.Lifecycle())) {
    game_.ShowOn(&screens_.Shown());
}

SessionScreens::~SessionScreens() { game_.ShowOn(nullptr); }

void SessionScreens::Start(GameScreens::Begin begin) {
    screens_.Start([this] { game_.Start(); }, begin);
}

}  // namespace mg::app
