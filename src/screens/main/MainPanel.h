// The main panel: the hub screen at the bottom of the page stack, one button per feature.
// The treasure (draws) opens at level 1005 and the mice at 1010, each with a padlock until
// then; the free-gift button appears at 1010. Its badges are recounted whenever the player
// comes back to it.
#pragma once

#include "framework/InfoPage.h"
#include "framework/PageClass.h"
#include "host/Event.h"

#include <vector>

namespace host {
class Button;
class Node;
}  // namespace host

namespace mg {

class RedDotInfo;

class MainPanel final : public PageClass<MainPanel>, public InfoPage {
public:
    static constexpr std::string_view kTypeName = "MainPanel";

    host::Button* HeadQuartersbtn = nullptr;
    host::Button* Businessbtn = nullptr;
    host::Button* WareHousebtn = nullptr;
    host::Button* Treasurebtn = nullptr;
    host::Button* Mousebtn = nullptr;
    host::Button* Shopbtn = nullptr;
    host::Button* Taskbtn = nullptr;
    host::Button* Campaignbtn = nullptr;
    host::Button* Settingbtn = nullptr;
    host::Button* FreeGiftbtn = nullptr;
    // Every badge among the panel's children, hidden ones included.
    std::vector<RedDotInfo*> redDotInfos;

    // Finds the buttons and badges, wires the buttons and follows the campaign's progress.
    void Init() override;
    // Once the player is online: the main music, the badges, guide 1, the locks.
    void ApplyInfo() override;
    // The locks and the free-gift button, from the campaign's progress.
    void UpdateView();
    void CheckRedDot();
    void PanelBacked() override;

private:
    // Opens `page`; one whose screen is not in the game yet is only logged.
    void Open(PageName page);

    std::vector<host::Subscription> taps_;
    host::Subscription level_;
    host::Node* treasureLock_ = nullptr;
    host::Node* mouseLock_ = nullptr;
};

}  // namespace mg
