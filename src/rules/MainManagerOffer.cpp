// Bounties: the list is drawn by weight from the rows that suit the campaign progress, and
// each bounty's army is a reference campaign level's army scaled by its difficulty.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "rules/MathTools.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace mg {

namespace {
// Rebuilds the bounty list in two stages: BuildOffers filters the table rows by completed levels
// and draws among them by weight, then NewOfferBase turns each drawn id into an offer with its own
// army. The number of draws comes from a team attribute, so the attributes must be built
// beforehand.
constexpr int32_t kFirstReferenceLevel = ids::kDrawUnlockLevel;  // before the first win
constexpr size_t kReferenceLevelIndex = 4;       // the fifth level of the current chapter

// A level missing from LevelList counts as not completed.
bool IsCompleted(const PlayerData& player, int32_t levelId) {
    const LevelBase* level = player.LevelList.Find(levelId);
    return level != nullptr && level->isCompleted;
}
}  // namespace

bool MainManager::BuildOffers() {
    player_.OfferList.clear();
    std::vector<int32_t> ids;
    std::vector<int> weights;
    int total = 0;
    for (const auto* row : tables_.TbOfferConfig().DataList()) {
        // A row is open from the completion of MinLevelId until that of MaxLevelId; a MinLevelId
        // of 0 means no lower bound.
        if (row->MinLevelId != 0 && !IsCompleted(player_, row->MinLevelId)) continue;
        if (IsCompleted(player_, row->MaxLevelId)) continue;
        ids.push_back(row->Id);
        weights.push_back(row->Weight);
        total += row->Weight;
    }
    const int32_t count = MathTools::SaturatedInt32(PropertyNum(cfg::Property::OfferFreshValue));
    for (int32_t k = 0; k < count; ++k) {
        // The weights stay the same between draws, so one bounty can appear more than once in the
        // list.
        const int index = MathTools::GetRandomIndexLinear(weights, total, random_);
        if (index < 0) {
            log_.Error("超出权重区间");
            return false;
        }
        player_.OfferList.push_back(NewOfferBase(ids[static_cast<size_t>(index)]));
    }
    OfferEvent.Invoke();
    return true;
}

mg::OfferBase MainManager::NewOfferBase(int32_t id) const {
    const auto& row = tables_.TbOfferConfig().Get(id);
    int32_t referenceId = kFirstReferenceLevel;
    // A CurrentLevelID of 0 takes the fixed level, which avoids the chapter lookup.
    if (player_.CurrentLevelID != 0) {
        const auto& chapter = tables_.TbChapterConfig().Get(player_.CurrentChapterID);
        if (chapter.LevelList.size() <= kReferenceLevelIndex) {
            throw std::runtime_error("level_tbchapterconfig row " + std::to_string(chapter.Id) +
                                     ": LevelList needs a fifth level, the bounties' reference army");
        }
        referenceId = chapter.LevelList[kReferenceLevelIndex];
    }
    const auto& reference = tables_.TbLevelConfig().Get(referenceId);
    mg::OfferBase offer;
    offer.Id = id;
    offer.isCompleted = false;
    // Each soldier kind is scaled separately: 40 soldiers at a correction of 1.5 become 60.
    for (const auto& pair : reference.SoldierList) {
        offer.soldiers.emplace_back(pair->Id,
                                    MathTools::SaturatedInt32(row.DifficultyCorrection * static_cast<float>(pair->Num)));
    }
    return offer;
}

}  // namespace mg
