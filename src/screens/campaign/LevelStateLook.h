// How a campaign level's state looks wherever a level is shown (the chapter rows and the chapter
// map): its colour and its word.
#pragma once

#include "host/ui/Geometry.h"
#include "rules/CampaignPanelModel.h"

#include <string>

namespace mg {

inline host::Color LevelStateColor(CampaignLevelState state) {
    switch (state) {
        case CampaignLevelState::Won: return {0.36f, 0.72f, 0.36f, 1.0f};
        case CampaignLevelState::Open: return {0.91f, 0.55f, 0.18f, 1.0f};
        case CampaignLevelState::Locked: break;
    }
    return {0.55f, 0.52f, 0.50f, 1.0f};
}

inline std::string LevelStateText(CampaignLevelState state) {
    switch (state) {
        case CampaignLevelState::Won: return "已通关";
        case CampaignLevelState::Open: return "可挑战";
        case CampaignLevelState::Locked: break;
    }
    return "未解锁";
}

}  // namespace mg
