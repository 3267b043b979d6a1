/*
 * Derives the state of chapters and levels from the config tables and the player's records, and
 * keeps no state of its own. Chapter builds a complete view on each call, and Unlock decides from
 * that same view, so the screen and the purchase follow one set of conditions. The unlock itself
 * is left to the main manager.
 */
#include "rules/CampaignPanelModel.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

namespace mg {

int CampaignPanelModel::ChapterCount() const {
    return static_cast<int>(main_.Tables().TbChapterConfig().DataList().size());
}

CampaignLevelState CampaignPanelModel::LevelState(int32_t levelId) const {
    const PlayerData& player = main_.Player();
    const LevelBase* record = player.LevelList.Find(levelId);
    // A won level stays won whatever its chapter or table row says, so this comes before the other
    // checks.
    if (record != nullptr && record->isCompleted) return CampaignLevelState::Won;
    const auto* row = main_.Tables().TbLevelConfig().GetOrDefault(levelId);
    if (row == nullptr) return CampaignLevelState::Locked;
    const ChapterBase* chapter = player.ChapterList.Find(row->BelongChapter);
    if (chapter == nullptr || !chapter->isUnlock) return CampaignLevelState::Locked;
    // A level without a predecessor opens as soon as its chapter is unlocked; the others also need
    // the previous level completed.
    if (!row->PreviousId) return CampaignLevelState::Open;
    const LevelBase* previous = player.LevelList.Find(*row->PreviousId);
    return previous != nullptr && previous->isCompleted ? CampaignLevelState::Open : CampaignLevelState::Locked;
}

CampaignChapterView CampaignPanelModel::Chapter(int index) const {
    const auto& chapters = main_.Tables().TbChapterConfig().DataList();
    // An index outside the table throws here; a negative one turns into a huge size_t and throws
    // too.
    const auto& row = *chapters.at(static_cast<size_t>(index));
    CampaignChapterView view;
    view.id = row.Id;
    view.name = row.Name;
    const ChapterBase* record = main_.Player().ChapterList.Find(row.Id);
    view.unlocked = record != nullptr && record->isUnlock;
    view.completed = record != nullptr && record->isCompleted;
    view.moneyCost = row.ItemCost ? static_cast<double>(row.ItemCost->Num) : 0.0;
    view.fameLimit = row.FameLimit;
    view.lockHint = "声望" + MathTools::GetAbbrevateNum(row.FameLimit) + " 金币" + MathTools::GetAbbrevateNum(view.moneyCost) + "解锁";
    if (!view.unlocked) {
        view.nextToUnlock = true;
        // Every earlier chapter must be unlocked: with only the first of three unlocked, index 1
        // is next and index 2 is not.
        for (int i = 0; i < index; ++i) {
            const ChapterBase* before = main_.Player().ChapterList.Find(chapters[static_cast<size_t>(i)]->Id);
            if (before == nullptr || !before->isUnlock) view.nextToUnlock = false;
        }
        // Worked out for locked chapters only; an unlocked one keeps the default true.
        view.previousDone = PreviousPlayedThrough(main_, index);
        if (!view.previousDone) view.lockHint = "通关上一章后，" + view.lockHint;
    }
    for (const int32_t levelId : row.LevelList) {
        CampaignLevelView level;
        level.id = levelId;
        // A level id without a table row still gets an entry, with empty texts.
        if (const auto* levelRow = main_.Tables().TbLevelConfig().GetOrDefault(levelId)) {
            level.title = levelRow->Title;
            level.name = levelRow->Name;
        }
        level.state = LevelState(levelId);
        view.levels.push_back(std::move(level));
    }
    return view;
}

int CampaignPanelModel::CurrentChapterIndex() const {
    const auto& chapters = main_.Tables().TbChapterConfig().DataList();
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i]->Id == main_.Player().CurrentChapterID) return static_cast<int>(i);
    }
    // An id that matches no chapter falls back to the first one.
    return 0;
}

bool CampaignPanelModel::PreviousPlayedThrough(const MainManager& main, int index) {
    if (index <= 0) return true;
    const auto& chapters = main.Tables().TbChapterConfig().DataList();
    // An index equal to the chapter count is accepted and asks about the last chapter: with three
    // chapters, 3 looks at index 2 and 4 gives false.
    if (static_cast<size_t>(index) > chapters.size()) return false;
    const ChapterBase* before = main.Player().ChapterList.Find(chapters[static_cast<size_t>(index - 1)]->Id);
    return before != nullptr && before->isUnlock && before->isCompleted;
}

bool CampaignPanelModel::Unlock(int32_t chapterId) {
    for (int i = 0; i < ChapterCount(); ++i) {
        const CampaignChapterView view = Chapter(i);
        if (view.id != chapterId) continue;
        // An already unlocked chapter is refused without a tip, as is an id not in the table.
        if (view.unlocked) return false;
        if (!view.nextToUnlock) {
            main_.Presenter().ShowTip("请先解锁上一章");
            return false;
        }
        if (!view.previousDone) {
            main_.Presenter().ShowTip("请先通关上一章");
            return false;
        }
        // Fame is only compared with the limit here, and the first requirement that fails is the
        // one the tip names.
        if (main_.ItemNum(ids::kFame) < view.fameLimit) {
            main_.Presenter().ShowTip("声望不足" + MathTools::GetAbbrevateNum(view.fameLimit));
            return false;
        }
        if (main_.ItemNum(ids::kMoney) < view.moneyCost) {
            main_.Presenter().ShowTip("金币不足");
            return false;
        }
        return main_.UnlockChapter(chapterId);
    }
    return false;
}

}  // namespace mg
