// The ids of every screen and pop-up (the key of the page configuration) and the kinds of
// page. A page's screen object is named after its PageName member, and so is its log line.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mg {

enum class PageName : int32_t {
    LoginPanel = 1,
    MainPanel = 2,
    HeadQuartersPanel = 3,
    BusinessPanel = 4,
    WarehousePanel = 5,
    TreasurePanel = 6,
    MousePanel = 7,
    CampaignPanel = 10,
    MapPanel = 11,
    DrawPanel = 12,
    CollectionPanel = 13,
    TeamManagePop = 101,
    LevelPop = 102,
    IndustryPop = 103,
    FightPop = 104,
    FightResultPop = 105,
    DrawResultPop = 106,
    TaskPop = 107,
    MouseDetailPop = 108,
    GeneralItemDetialPop = 109,
    GeneralRulePop = 110,
    CommonRewardPop = 111,
    DrawPoolContentPop = 112,
    ShopPop = 113,
    HangupPop = 114,
    SettingPop = 115,
    GiftPop = 116,
    FreeGiftPop = 117,
    SliderPop = 201,
    GeneralConfirmPop = 202,
};

enum class PageType : int32_t {
    Panel = 1,    // a full screen
    Popup = 2,
    Tips = 3,     // shown like a pop-up
    Loading = 4,  // loaded, never shown by OpenPage
};

// The member name ("ShopPop"); empty for a value that is no member.
std::string_view PageNameText(PageName name);
// The member with this value, if there is one.
std::optional<PageName> PageNameFromValue(int32_t value);
std::optional<PageType> PageTypeFromValue(int32_t value);

}  // namespace mg
