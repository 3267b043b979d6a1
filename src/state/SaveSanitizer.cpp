// Range checks of a loaded save.
#include "state/SaveSanitizer.h"

#include "host/DateTime.h"
#include "host/JsonWriter.h"
#include "host/Log.h"

#include <algorithm>
#include <cmath>

namespace mg {
namespace {

// Builds the dotted place used in the log, so Join("Soldiers", 12, "Num") gives "Soldiers.12.Num".
std::string Join(std::string_view a, int32_t key, std::string_view b) {
    return std::string(a) + "." + std::to_string(key) + "." + std::string(b);
}

// Returns null for an id the limits do not list, which Repair takes as "no limit known" and not as
// a bad id. The pointer refers into the map itself.
template <typename Map>
const typename Map::mapped_type* Lookup(const Map& map, int32_t id) {
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

// Has to run before the value is overwritten, since `from` is the old value in text form. It also
// raises the count Repair returns, so a repair made without it would go uncounted.
void SaveSanitizer::Note(std::string_view where, const std::string& from, const std::string& to) {
    ++repaired_;
    log_.Error("存档数值已修正 " + std::string(where) + "：" + from + " → " + to);
}

// The bound and the replacement are separate arguments, and `fallback` itself is not checked
// against `low`.
void SaveSanitizer::AtLeast(std::string_view where, int32_t& value, int32_t low, int32_t fallback) {
    if (value >= low) return;
    Note(where, std::to_string(value), std::to_string(fallback));
    value = fallback;
}

void SaveSanitizer::Within(std::string_view where, int32_t& value, int32_t low, int32_t high) {
    // std::clamp is undefined when its upper bound lies below the lower one. The inner max turns
    // such a range into the single value `low`: with low 1 and high 0, every value becomes 1.
    const int32_t clamped = std::clamp(value, low, std::max(low, high));
    if (clamped == value) return;
    Note(where, std::to_string(value), std::to_string(clamped));
    value = clamped;
}

void SaveSanitizer::Amount(std::string_view where, double& value) {
    // NaN already fails the comparison with zero; the isfinite test is what catches positive
    // infinity.
    if (std::isfinite(value) && value >= 0.0) return;
    Note(where, host::JsonWriter::FormatDouble(value), "0.0");
    value = 0.0;
}

void SaveSanitizer::Seconds(std::string_view where, float& value) {
    if (std::isfinite(value) && value >= 0.0f) return;
    Note(where, host::JsonWriter::FormatFloat(value), "0.0");
    value = 0.0f;
}

int SaveSanitizer::Repair(PlayerData& p) {
    // Starts the count afresh, so the result covers this call alone when one sanitizer repairs
    // several saves.
    repaired_ = 0;
    // A stamp that does not read back exactly would make the offline catch-up guess: no stamp
    // means no time away, which pays nothing twice.
    if (p.Time) {
        const auto stamp = host::DateTime::Parse(*p.Time);
        if (!stamp || stamp->ToString() != *p.Time) {
            // At most 40 bytes of the stamp are logged, so an overlong text cannot fill the log.
            Note("Time", "\"" + p.Time->substr(0, 40) + "\"", "null");
            p.Time.reset();
        }
    }
    // The limit counts bytes, not characters. A name over it is dropped whole, as cutting it could
    // split a multi-byte character.
    if (p.Name && p.Name->size() > limits_.nameMaxBytes) {
        Note("Name", std::to_string(p.Name->size()) + " bytes", "null");
        p.Name.reset();
    }
    for (auto& [id, item] : p.Package) Amount(Join("Package", id, "num"), item.num);
    for (auto& [id, soldier] : p.Soldiers) {
        AtLeast(Join("Soldiers", id, "Num"), soldier.Num, 0, 0);
        AtLeast(Join("Soldiers", id, "BattleNum"), soldier.BattleNum, 0, 0);
    }
    for (size_t i = 0; i < p.SoldierRecruitQueue.size(); ++i) {
        AtLeast("SoldierRecruitQueue[" + std::to_string(i) + "].num", p.SoldierRecruitQueue[i].num, 0, 0);
    }
    for (auto& [id, train] : p.SoldierTrain) {
        const int32_t* max = Lookup(limits_.trainMaxLevel, id);
        // With no limit for the id, the level serves as its own upper bound, so only negatives
        // change: 7 is held to 0..7 and stays, while -3 gives the range 0..0 and becomes 0.
        Within(Join("SoldierTrain", id, "Level"), train.Level, 0, max ? *max : train.Level);
    }
    for (auto& [id, industry] : p.IndustryList) {
        const int32_t* max = Lookup(limits_.industryMaxLevel, id);
        Within(Join("IndustryList", id, "level"), industry.level, 0, max ? *max : industry.level);
        // Tested after the clamp above, so it compares the repaired level. The flag is only ever
        // cleared here: a level at its maximum with the flag unset is left alone, and so is an id
        // without a known maximum.
        if (max && industry.level < *max && industry.IsFullLevel) {
            Note(Join("IndustryList", id, "IsFullLevel"), "true", "false");
            industry.IsFullLevel = false;
        }
        // A cycle of no length pays every frame.
        if (!(std::isfinite(industry.Cycle) && industry.Cycle > 0.0f)) {
            // The configured cycle is used only when it is itself positive. Otherwise an unlocked
            // industry is locked and its Cycle stays as read; one already locked needs no change.
            if (const float* cycle = Lookup(limits_.industryCycle, id); cycle && *cycle > 0.0f) {
                Note(Join("IndustryList", id, "Cycle"), host::JsonWriter::FormatFloat(industry.Cycle),
                     host::JsonWriter::FormatFloat(*cycle));
                industry.Cycle = *cycle;
            } else if (industry.isUnlock) {
                Note(Join("IndustryList", id, "isUnlock"), "true", "false");
                industry.isUnlock = false;
            }
        }
        Seconds(Join("IndustryList", id, "time"), industry.time);
        Amount(Join("IndustryList", id, "Income.num"), industry.Income.num);
        if (industry.ExtraItem) Amount(Join("IndustryList", id, "ExtraItem.num"), industry.ExtraItem->num);
    }
    for (auto& [id, goods] : p.GoodsList) {
        AtLeast(Join("GoodsList", id, "BuyValue"), goods.BuyValue, 0, 0);
        AtLeast(Join("GoodsList", id, "Value"), goods.Value, 0, 0);
        AtLeast(Join("GoodsList", id, "Num"), goods.Num, 0, 0);
        AtLeast(Join("GoodsList", id, "CurrentNumMax"), goods.CurrentNumMax, 0, 0);
    }
    AtLeast("goodNum", p.goodNum, 0, 0);
    // Stays -1 when there are no mice, which makes the check after the loop leave mouseUid as it
    // was read.
    int32_t highestUid = -1;
    for (auto& [uid, mouse] : p.MouseList) {
        Within(Join("MouseList", uid, "Level"), mouse.Level, 1, limits_.mouseMaxLevel);
        AtLeast(Join("MouseList", uid, "Star"), mouse.Star, 0, 0);
        if (mouse.Name && mouse.Name->size() > limits_.nameMaxBytes) {
            // An overlong mouse name becomes an empty text, whereas the player's own name above
            // becomes null.
            Note(Join("MouseList", uid, "Name"), std::to_string(mouse.Name->size()) + " bytes", "\"\"");
            mouse.Name = std::string();
        }
        highestUid = std::max(highestUid, uid);
    }
    // The next uid must not hand out one that a mouse already has.
    if (highestUid >= 0 && p.mouseUid <= highestUid) {
        // With mice 1003 and 1007 and a mouseUid of 1005, the counter moves to 1008. A counter
        // already above the highest uid is kept, even if that leaves a gap.
        Note("mouseUid", std::to_string(p.mouseUid), std::to_string(highestUid + 1));
        p.mouseUid = highestUid + 1;
    }
    for (auto& [id, slot] : p.MouseTrainList) Seconds(Join("MouseTrainList", id, "TrainTime"), slot.TrainTime);
    for (size_t i = 0; i < p.MouseMatchList.size(); ++i) {
        const std::string at = "MouseMatchList[" + std::to_string(i) + "]";
        Seconds(at + ".totalTime", p.MouseMatchList[i].totalTime);
        Seconds(at + ".Time", p.MouseMatchList[i].Time);
    }
    // -1 is a legal value here and passes untouched; 366 is allowed for the last day of a leap
    // year.
    if (p.lastDayOfYear != -1 && (p.lastDayOfYear < 1 || p.lastDayOfYear > 366)) {
        Note("lastDayOfYear", std::to_string(p.lastDayOfYear), "-1");
        p.lastDayOfYear = -1;  // as a new player: the next check resets the day
    }
    AtLeast("CurrentOfferCompleteValue", p.CurrentOfferCompleteValue, 0, 0);
    AtLeast("CurrentMouseMatchValue", p.CurrentMouseMatchValue, 0, 0);
    AtLeast("FreeOfferCompleteValue", p.FreeOfferCompleteValue, 0, 0);
    AtLeast("FreeMouseMatchValue", p.FreeMouseMatchValue, 0, 0);
    AtLeast("FreeOfferRefreshValue", p.FreeOfferRefreshValue, 0, 0);
    AtLeast("CurrentADValue", p.CurrentADValue, 0, 0);
    AtLeast("CurrentWork", p.CurrentWork, 0, 0);
    // The one counter in this group with an upper limit as well; the others are only kept from
    // going negative.
    Within("MouseADTrainNum", p.MouseADTrainNum, 0, limits_.adTrainCountMax);
    Seconds("MouseADTrainTime", p.MouseADTrainTime);
    Seconds("goodsTime", p.goodsTime);
    Seconds("offerTime", p.offerTime);
    AtLeast("SoldierValue", p.SoldierValue, 0, 0);
    AtLeast("SoldierValueMax", p.SoldierValueMax, 0, 0);
    return repaired_;
}

}  // namespace mg
