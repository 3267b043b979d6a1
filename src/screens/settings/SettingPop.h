// The settings pop-up, in two tabs. 设置: music and effect volumes that take effect at once and
// are kept in the preferences, the gift-code entry, the privacy policy and the game's version.
// 统计: the player's statistics, and the save as one text to copy elsewhere (export) or to
// paste back (import, after a confirmation).
#pragma once

#include "framework/PageClass.h"
#include "host/Event.h"

#include <vector>

namespace host {
class InputField;
class Node;
class Slider;
class Text;
}  // namespace host

namespace mg {

class SettingPop final : public PageClass<SettingPop> {
public:
    static constexpr std::string_view kTypeName = "SettingPop";

    host::Slider* bgmSlider = nullptr;
    host::Slider* effectSlider = nullptr;
    host::Text* bgmValue = nullptr;
    host::Text* effectValue = nullptr;
    host::Text* versionText = nullptr;
    host::Text* statsText = nullptr;
    host::InputField* transferInput = nullptr;

    // Finds its parts, shows the volumes in force and wires the controls.
    void Init() override;

    // The game's version, as the build names it.
    static const char* Version();

private:
    void ShowVolumes();
    void ShowTab(int index);
    void ShowStats();
    void Export();
    void Import();

    host::Node* general_ = nullptr;
    host::Node* stats_ = nullptr;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
