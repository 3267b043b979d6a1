/*
 * Maps page ids to their member names and checks raw integers before they become a PageName or
 * PageType. Both PageName lookups scan the same constant table from the top, so a member without a
 * row there has no text and its number is refused.
 */
#include "framework/PageName.h"

#include <utility>

namespace mg {

namespace {

// Each row pairs a member with its exact spelling, and the text must stay identical to the member
// because screen objects and log lines are named after it.
constexpr std::pair<PageName, std::string_view> kNames[] = {
    {PageName::LoginPanel, "LoginPanel"},
    {PageName::MainPanel, "MainPanel"},
    {PageName::HeadQuartersPanel, "HeadQuartersPanel"},
    {PageName::BusinessPanel, "BusinessPanel"},
    {PageName::WarehousePanel, "WarehousePanel"},
    {PageName::TreasurePanel, "TreasurePanel"},
    {PageName::MousePanel, "MousePanel"},
    {PageName::CampaignPanel, "CampaignPanel"},
    {PageName::MapPanel, "MapPanel"},
    {PageName::DrawPanel, "DrawPanel"},
    {PageName::CollectionPanel, "CollectionPanel"},
    {PageName::TeamManagePop, "TeamManagePop"},
    {PageName::LevelPop, "LevelPop"},
    {PageName::IndustryPop, "IndustryPop"},
    {PageName::FightPop, "FightPop"},
    {PageName::FightResultPop, "FightResultPop"},
    {PageName::DrawResultPop, "DrawResultPop"},
    {PageName::TaskPop, "TaskPop"},
    {PageName::MouseDetailPop, "MouseDetailPop"},
    {PageName::GeneralItemDetialPop, "GeneralItemDetialPop"},
    {PageName::GeneralRulePop, "GeneralRulePop"},
    {PageName::CommonRewardPop, "CommonRewardPop"},
    {PageName::DrawPoolContentPop, "DrawPoolContentPop"},
    {PageName::ShopPop, "ShopPop"},
    {PageName::HangupPop, "HangupPop"},
    {PageName::SettingPop, "SettingPop"},
    {PageName::GiftPop, "GiftPop"},
    {PageName::FreeGiftPop, "FreeGiftPop"},
    {PageName::SliderPop, "SliderPop"},
    {PageName::GeneralConfirmPop, "GeneralConfirmPop"},
};

}  // namespace

std::string_view PageNameText(PageName name) {
    for (const auto& [n, text] : kNames) {
        if (n == name) return text;
    }
    return {};
}

// The values have gaps, so a range test would not do: 7 gives MousePanel, while 8 matches no row
// and gives nullopt.
std::optional<PageName> PageNameFromValue(int32_t value) {
    for (const auto& [n, text] : kNames) {
        if (int32_t(n) == value) return n;
    }
    return std::nullopt;
}

// PageType runs without gaps from 1 to 4, so the two ends suffice: 0 and 5 are refused, 4 gives
// Loading.
std::optional<PageType> PageTypeFromValue(int32_t value) {
    if (value < int32_t(PageType::Panel) || value > int32_t(PageType::Loading)) return std::nullopt;
    return PageType(value);
}

}  // namespace mg
