// Session start and save: the manager's construction, reading and writing the save file, the
// online sequence and a new player's first state, and the guide progress list.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"

#include <algorithm>
#include <stdexcept>

namespace mg {

MainManager::MainManager(const Context& context)
    : tables_(context.tables),
      clock_(context.clock),
      random_(context.random),
      log_(context.log),
      presentation_(context.presentation),
      records_(context.tables, context.random),
      saveFile_(context.dataFolder, context.clock, context.log),
      path_(saveFile_.Path().string()),
      player_(records_) {}

bool MainManager::Read() {
    SaveReadResult result = saveFile_.Read(&records_);
    // A damaged save has been set aside by now; the player learns whether the backup saved
    // the progress or a new game begins.
    if (!result.message.empty()) presentation_.ShowTip(result.message);
    if (!result.player) return false;
    player_ = std::move(*result.player);
    return true;
}

bool MainManager::Save() { return saveFile_.Write(player_); }

bool MainManager::OffLine() {
    player_.SetTime(clock_, log_);
    return Save();
}

void MainManager::Online() {
    if (Read()) {
        steps_.Run(OnlineStep::OfflineCatchUp);
    } else {
        InitPlayer();
    }
    steps_.Run(OnlineStep::DrawPools);
    steps_.Run(OnlineStep::Shop);
    steps_.Run(OnlineStep::Tasks);
}

void MainManager::InitPlayer() {
    player_ = PlayerData(records_);
    InitSoldier();
    ResetProperty();
    InitMouseTrain();
    InitMouseMatchList();
    player_.CurrentChapterID = 1;
    player_.CurrentLevelID = 0;
    player_.GetChapter(1).isUnlock = true;
    steps_.Run(NewPlayerStep::DayTasks);
    steps_.Run(NewPlayerStep::Shop);
    player_.isFirstDraw = true;
    steps_.Run(NewPlayerStep::StarterMouse);
    steps_.Run(NewPlayerStep::Offers);
}

void MainManager::InitSoldier() {
    for (const auto* row : tables_.TbSoldierConfig().DataList()) player_.Soldiers.Set(row->Id, SoldierBase(row->Id));
    AddSoldier(ids::kFirstSoldier, 10, 1);
}

void MainManager::InitMouseTrain() {
    player_.MouseTrainList.Set(1, MouseTrainBase());
    player_.MouseTrainList.Set(2, MouseTrainBase());
}

void MainManager::InitMouseMatchList() {
    for (const int32_t id : {1, 2, 3, 4}) player_.AddMouseMatchPool(id, log_);
    steps_.Run(NewPlayerStep::MouseMatchSlots);
}

bool MainManager::IsGuideDone(int32_t guideId) const {
    return std::find(player_.GuideList.begin(), player_.GuideList.end(), guideId) != player_.GuideList.end();
}

void MainManager::HandleGuideDone(int32_t guideId) { player_.GuideList.push_back(guideId); }

}  // namespace mg
