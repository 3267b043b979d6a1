#include "screens/settings/SettingPop.h"

#include "framework/AudioManager.h"
#include "framework/ScreenContext.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "screens/ScreenParts.h"

#include <cmath>
#include <string>

#ifndef MG_VERSION
#define MG_VERSION "0.0.0"
#endif

namespace mg {

namespace {
std::string Percent(float volume) { return std::to_string(int(std::lround(volume * 100.0f))) + "%"; }
}  // namespace

const char* SettingPop::Version() { return MG_VERSION; }

void SettingPop::Init() {
    Page::Init();
    host::Node& root = GetNode();
    bgmSlider = &PartAt<host::Slider>(root, "Window/bgmSlider", "slider");
    effectSlider = &PartAt<host::Slider>(root, "Window/effectSlider", "slider");
    bgmValue = &PartAt<host::Text>(root, "Window/bgmValue", "text");
    effectValue = &PartAt<host::Text>(root, "Window/effectValue", "text");
    versionText = &PartAt<host::Text>(root, "Window/versionText", "text");
    versionText->text = std::string("版本 ") + Version();

    AudioManager& audio = Context().audio;
    bgmSlider->SetValueWithoutNotify(audio.BgmVolume);
    effectSlider->SetValueWithoutNotify(audio.EffectVolume);
    ShowVolumes();
    // A volume takes effect as the slider moves and is kept for the next start.
    subscriptions_.push_back(bgmSlider->onValueChanged.Subscribe([this](float v) {
        Context().audio.SetBgmVolume(v, true);
        ShowVolumes();
    }));
    subscriptions_.push_back(effectSlider->onValueChanged.Subscribe([this](float v) {
        Context().audio.SetEffectVolume(v, true);
        ShowVolumes();
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/giftBtn", "button").onClick.Subscribe([this] {
        Context().OpenIfBuilt(PageName::GiftPop);
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/privacyBtn", "button").onClick.Subscribe([this] {
        const ScreenContext& context = Context();
        if (context.openUrl && !context.privacyPolicyUrl.empty()) {
            context.openUrl(context.privacyPolicyUrl);
        } else {
            context.log.Info("没有设置隐私政策的网址");
        }
    }));
    subscriptions_.push_back(PartAt<host::Button>(root, "Window/closeBtn", "button").onClick.Subscribe([this] { CloseSelf(); }));
}

void SettingPop::ShowVolumes() {
    bgmValue->text = Percent(bgmSlider->Value());
    effectValue->text = Percent(effectSlider->Value());
}

}  // namespace mg
