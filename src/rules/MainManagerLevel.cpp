// Campaign progress: a won level pays its reward and may complete its chapter, chapters are
// unlocked with money and fame, and the battle reports its outcome here, writing the
// surviving soldiers back into the team first. Progress only moves forward: a level won again
// keeps the furthest level won (and the features it opened), and the current chapter is the
// furthest one unlocked, which the bounties read for their armies.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"

#include <string>
#include <utility>

namespace mg {

namespace {
// Where a level stands in the campaign: its chapter's place in the chapter table, then its
// place in that chapter's level list. A level no chapter lists comes after its chapter's own.
std::pair<size_t, size_t> CampaignPlace(const cfg::Tables& tables, int32_t levelId) {
    const auto* row = tables.TbLevelConfig().GetOrDefault(levelId);
    if (row == nullptr) return {0, 0};  // a level the tables no longer hold is no progress
    const int32_t chapterId = row->BelongChapter;
    const auto& chapters = tables.TbChapterConfig().DataList();
    for (size_t c = 0; c < chapters.size(); ++c) {
        if (chapters[c]->Id != chapterId) continue;
        const auto& levels = chapters[c]->LevelList;
        for (size_t l = 0; l < levels.size(); ++l) {
            if (levels[l] == levelId) return {c, l};
        }
        return {c, levels.size()};
    }
    return {chapters.size(), 0};
}

size_t ChapterPlace(const cfg::Tables& tables, int32_t chapterId) {
    const auto& chapters = tables.TbChapterConfig().DataList();
    for (size_t c = 0; c < chapters.size(); ++c) {
        if (chapters[c]->Id == chapterId) return c;
    }
    return chapters.size();
}
}  // namespace

bool MainManager::IsFurtherLevel(int32_t levelId, int32_t than) const {
    if (than == 0) return true;
    return CampaignPlace(tables_, levelId) > CampaignPlace(tables_, than);
}

void MainManager::FollowFurthestChapter() {
    // Unlocks are never taken back, so following the furthest one only ever moves forward.
    const size_t known = tables_.TbChapterConfig().DataList().size();
    const size_t current = ChapterPlace(tables_, player_.CurrentChapterID);
    bool moved = false;
    size_t furthest = current < known ? current : 0;
    for (const auto& [id, chapter] : player_.ChapterList) {
        const size_t place = ChapterPlace(tables_, id);
        if (!chapter.isUnlock || place >= known) continue;
        if (place > furthest || (current >= known && !moved)) {
            furthest = place;
            player_.CurrentChapterID = id;
            moved = true;
        }
    }
}

void MainManager::LevelComplete(int32_t id) {
    const auto& row = tables_.TbLevelConfig().Get(id);
    for (const auto& pair : row.Reward) AddItem(pair->Id, pair->Num);
    if (LevelBase* level = player_.GetLevel(id, records_, log_)) level->isCompleted = true;
    if (IsFurtherLevel(id, player_.CurrentLevelID)) player_.CurrentLevelID = id;

    const auto& chapter = tables_.TbChapterConfig().Get(row.BelongChapter);
    bool allDone = true;
    for (const int32_t levelId : chapter.LevelList) {
        const LevelBase* level = player_.LevelList.Find(levelId);
        if (level == nullptr || !level->isCompleted) {
            allDone = false;
            break;
        }
    }
    if (allDone) ChapterComplete(row.BelongChapter);
    LevelEvent.Invoke();
}

void MainManager::ChapterComplete(int32_t id) { player_.GetChapter(id).isCompleted = true; }

bool MainManager::UnlockChapter(int32_t id) {
    const auto& row = tables_.TbChapterConfig().Get(id);
    if (!row.ItemCost) return false;
    if (ItemNum(ids::kMoney) < row.ItemCost->Num || ItemNum(ids::kFame) < row.FameLimit) return false;
    AddItem(row.ItemCost->Id, -static_cast<double>(row.ItemCost->Num));
    player_.GetChapter(id).isUnlock = true;
    FollowFurthestChapter();
    LevelEvent.Invoke();
    return true;
}

namespace {
void WriteBackSurvivors(PlayerData& player, const std::vector<SoldierPair>& result) {
    for (const SoldierPair& entry : result) player.GetSoldier(entry.Id).BattleNum = entry.Num;
}
}  // namespace

void MainManager::FightFinish(bool win, int32_t levelId, const std::vector<SoldierPair>& result) {
    WriteBackSurvivors(player_, result);
    SetTeamProperty();
    (win ? stats_.fightsWon : stats_.fightsLost) += 1;
    presentation_.OpenFightResultPop(win, FightType::Main, levelId);
    if (!win) return;
    LevelComplete(levelId);
    // The guide of the level just won: a replay of an early level must not start the guide
    // that belongs to the furthest one.
    if (const auto guideId = LevelEndGuide(levelId)) {
        if (guideTrigger_) {
            guideTrigger_(*guideId);
        } else {
            log_.Info("关卡结束引导" + std::to_string(*guideId));
        }
    }
}

void MainManager::FightFinishOffer(bool win, int32_t index, const std::vector<SoldierPair>& result) {
    WriteBackSurvivors(player_, result);
    SetTeamProperty();
    (win ? stats_.fightsWon : stats_.fightsLost) += 1;
    if (win) {
        // The list may have been rebuilt while the fight ran; a stale index pays nothing.
        if (index < 0 || static_cast<size_t>(index) >= player_.OfferList.size()) {
            log_.Error("悬赏序号无效：" + std::to_string(index));
        } else {
            mg::OfferBase& offer = player_.OfferList[static_cast<size_t>(index)];
            for (const auto& pair : tables_.TbOfferConfig().Get(offer.Id).Reward) AddItem(pair->Id, pair->Num);
            offer.isCompleted = true;
            log_.Info("悬赏已完成index：" + std::to_string(index));
            player_.CurrentOfferCompleteValue += 1;
        }
    }
    presentation_.OpenFightResultPop(win, FightType::Offer, index);
    OfferEvent.Invoke();
}

std::optional<int32_t> MainManager::LevelEndGuide(int32_t levelId) const {
    for (const auto* guide : tables_.TbGuideConfig().DataList()) {
        const auto* trigger = dynamic_cast<const cfg::guide::GuideTriggerLevelEnd*>(guide->Trigger.get());
        if (trigger != nullptr && trigger->LevelId == levelId) return guide->Id;
    }
    return std::nullopt;
}

}  // namespace mg
