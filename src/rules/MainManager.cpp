// Session start and save: the manager's construction, reading and writing the save file, the
// online sequence and a new player's first state, and the guide progress list.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "state/BackgroundSaver.h"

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
      player_(records_),
      statsFile_(context.dataFolder, context.clock, context.log),
      hangupFile_(context.dataFolder, context.clock, context.log) {
    saveFile_.SetLimits(LimitsFromTables());
}

bool MainManager::Read() {
    SaveReadResult result = saveFile_.Read(&records_);
    // A damaged save has been set aside by now; the player learns whether the backup saved
    // the progress or a new game begins.
    if (!result.message.empty()) presentation_.ShowTip(result.message);
    // Statistics are read with any save: a new game after a lost save keeps what was played.
    stats_ = statsFile_.Read();
    if (!result.player) return false;
    player_ = std::move(*result.player);
    // Earlier prices belong to the player that was replaced (an imported save).
    goodsValueBefore_.clear();
    // Saves from before the current chapter followed the unlocks may still name chapter 1.
    FollowFurthestChapter();
    return true;
}

bool MainManager::Save() {
    SaveJob job{SaveCodec::Write(player_), StatsFile::Encode(stats_), {}, player_.Time.value_or("")};
    if (hangupFileStale_) {
        job.after.push_back(hangupFile_.Change(pendingHangups_));
        hangupFileStale_ = false;
    }
    if (saver_ != nullptr) {
        saver_->Submit(std::move(job));
        return true;
    }
    return BackgroundSaver::WriteNow(job, saveFile_, statsFile_, log_);
}

bool MainManager::OffLine() {
    player_.SetTime(clock_, log_);
    return Save();
}

void MainManager::Online() {
    if (Read()) {
        const std::vector<HangupOffer> carried = CarriedHangups();
        steps_.Run(OnlineStep::OfflineCatchUp);
        ReofferHangups(carried);
    } else {
        // Offers made to a player who is gone are not this new player's.
        if (!hangupFile_.Read().empty()) log_.Info("新游戏：丢弃上次未领取的离线收益");
        hangupFile_.Write({});
        InitPlayer();
    }
    steps_.Run(OnlineStep::DrawPools);
    steps_.Run(OnlineStep::Shop);
    steps_.Run(OnlineStep::Tasks);
}

void MainManager::InitPlayer() {
    player_ = PlayerData(records_);
    goodsValueBefore_.clear();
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
