// What is kept beside the player's save: the bounds a loaded save is held to, autosave
// requests, and offline pay-outs offered but not collected, which must survive a quit with the
// hang-up pop-up open without ever being paid twice.
#include "rules/MainManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "host/Log.h"
#include "state/BackgroundSaver.h"
#include "state/SaveCodec.h"

#include <algorithm>
#include <limits>

namespace mg {

SaveLimits MainManager::LimitsFromTables() const {
    SaveLimits limits;
    for (const auto* row : tables_.TbIndustryConfig().DataList()) {
        // A level beyond the income list would have no income to pay.
        const auto incomeTop = static_cast<int32_t>(std::max<size_t>(row->Income.size(), 1) - 1);
        limits.industryMaxLevel[row->Id] = std::min(row->MaxLevel, incomeTop);
        limits.industryCycle[row->Id] = row->Cycle;
    }
    for (const auto* row : tables_.TbSoldierTrainConfig().DataList()) limits.trainMaxLevel[row->Id] = row->MaxLevel;
    limits.mouseMaxLevel = tables_.TbMouseConst().MaxLevel();
    limits.adTrainCountMax = std::max(tables_.TbMouseConst().APMouseTarinCountMax(), player_.MouseADTrainNum);
    return limits;
}

bool MainManager::TakeSaveRequest() {
    const bool wanted = saveRequested_;
    saveRequested_ = false;
    return wanted;
}

void MainManager::OfferHangup(int64_t minutes, const ItemBase& money) {
    // Kept before the pop-up opens, so a pop-up that pays at once finds the offer to claim.
    if (money.num > 0.0) KeepHangup(minutes, money);
    presentation_.OpenHangupPop(minutes, money);
}

void MainManager::KeepHangup(int64_t minutes, const ItemBase& money) {
    HangupOffer offer;
    offer.minutes = static_cast<int32_t>(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
    offer.money = money.num;
    offer.stamp = player_.Time;
    pendingHangups_.push_back(offer);
    // Written at once: the save that follows holds the re-stamped time, and with it the
    // absence that this offer pays is gone from the save.
    hangupFile_.Write(pendingHangups_);
}

void MainManager::ClaimHangup(int64_t minutes, const ItemBase& money) {
    const auto it = std::find_if(pendingHangups_.begin(), pendingHangups_.end(), [&](const HangupOffer& o) {
        return o.minutes == std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()) && o.money == money.num;
    });
    if (it != pendingHangups_.end()) {
        pendingHangups_.erase(it);
        // Changed only after the save holding the money: a kill in between offers it again
        // rather than losing it.
        hangupFileStale_ = true;
    }
    RequestSave();
}

std::vector<HangupOffer> MainManager::CarriedHangups() {
    std::vector<HangupOffer> carried;
    for (HangupOffer& offer : hangupFile_.Read()) {
        // An offer measured after the loaded save was written: the save still holds the
        // absence, and the catch-up about to run pays it again. Keeping the offer would pay twice.
        const auto offered = offer.stamp ? host::DateTime::Parse(*offer.stamp) : std::nullopt;
        const auto saved = player_.Time ? host::DateTime::Parse(*player_.Time) : std::nullopt;
        if (!offered || !saved || saved->SecondsSince(*offered) < 0.0) {
            log_.Info("离线收益将重新计算：存档早于上次的离线收益");
            continue;
        }
        carried.push_back(std::move(offer));
    }
    return carried;
}

void MainManager::ReofferHangups(const std::vector<HangupOffer>& carried) {
    if (carried.empty()) {
        if (pendingHangups_.empty()) hangupFile_.Write({});
        return;
    }
    log_.Info("上次未领取的离线收益：" + std::to_string(carried.size()) + "份");
    // The carried offers go before any made by this start's catch-up, as they came first.
    pendingHangups_.insert(pendingHangups_.begin(), carried.begin(), carried.end());
    hangupFile_.Write(pendingHangups_);
    for (const HangupOffer& offer : carried) presentation_.OpenHangupPop(offer.minutes, records_.NewItem(ids::kMoney, offer.money));
}

std::string MainManager::ExportSave() const {
    return SaveTransfer::Export({SaveCodec::Write(player_), StatsFile::Encode(stats_)});
}

SaveTransfer::ImportResult MainManager::ImportSave(std::string_view text) {
    // A save still waiting in the writer would land over the imported one.
    if (saver_ != nullptr) saver_->Flush();
    SaveTransfer::ImportResult result = SaveTransfer::Import(text, saveFile_, statsFile_, &records_);
    if (!result.ok) {
        log_.Error("导入失败：" + result.reason);
        presentation_.ShowTip(result.reason);
        return result;
    }
    Read();
    // Offers made to the replaced player are not the imported one's.
    pendingHangups_.clear();
    hangupFile_.Write({});
    log_.Info(result.keptAt.empty() ? std::string("存档已导入")
                                    : "存档已导入，原存档保存为 " + result.keptAt.filename().string());
    for (host::Event* e : {&TeamPropertyEvent, &ItemEvent, &PropertysEvent, &SoldierRecruitEvent, &SoldierTrainEvent,
                           &IndustryEvent, &GoodsEvent, &LevelEvent, &OfferEvent, &CollectionEvent, &MouseMatchEvent,
                           &TaskEvent, &MouseTrainEvent, &MouseEvent, &MouseDisplayEvent}) {
        e->Invoke();
    }
    return result;
}

}  // namespace mg
