// The player's seed items and record lookups.
#include "state/PlayerData.h"
#include "config/GameIds.h"

#include "host/Clock.h"
#include "host/Log.h"

#include <algorithm>
#include <string>

namespace mg {
namespace {

struct Seed {
    int32_t id;
    double num;
};
// What every new player starts with: money, diamonds, fame and three mouse display slots.
constexpr Seed kSeedItems[] = {{ids::kMoney, 10000.0}, {ids::kDiamond, 100.0}, {ids::kFame, 100.0}, {ids::kDisplaySlot, 3.0}};

// The record `id` of `map`, or null with `missing` logged.
template <typename Map>
auto FindOrSay(Map& map, int32_t id, host::Log& log, const std::string& missing) {
    auto* found = map.Find(id);
    if (!found) log.Info(missing);
    return found;
}

}  // namespace

PlayerData::PlayerData() {
    for (const Seed& s : kSeedItems) {
        ItemBase item;
        item.id = s.id;
        item.num = s.num;
        Package.Set(s.id, item);
    }
}

PlayerData::PlayerData(const RecordFactory& make) {
    for (const Seed& s : kSeedItems) Package.Set(s.id, make.NewItem(s.id, s.num));
}

ItemBase& PlayerData::GetItem(int32_t id, const RecordFactory& make) {
    return Package.FindOrCreate(id, [&] { return make.NewItem(id, 0.0); });
}

SoldierBase& PlayerData::GetSoldier(int32_t id) {
    return Soldiers.FindOrCreate(id, [&] { return SoldierBase(id); });
}

mg::SoldierTrain& PlayerData::GetSoldierTrain(int32_t id, const RecordFactory& make) {
    return SoldierTrain.FindOrCreate(id, [&] { return make.NewSoldierTrain(id); });
}

IndustryBase& PlayerData::GetIndustry(int32_t id, const RecordFactory& make) {
    return IndustryList.FindOrCreate(id, [&] { return make.NewIndustry(id); });
}

GoodsBase& PlayerData::GetGoods(int32_t id, const RecordFactory& make) {
    return GoodsList.FindOrCreate(id, [&] { return make.NewGoods(id); });
}

ChapterBase& PlayerData::GetChapter(int32_t id) {
    return ChapterList.FindOrCreate(id, [&] { return ChapterBase(id); });
}

LevelBase* PlayerData::GetLevel(int32_t id, const RecordFactory& make, host::Log& log) {
    if (LevelBase* level = LevelList.Find(id)) return level;
    if (!make.HasLevel(id)) {
        log.Info("无该关卡 ID" + std::to_string(id));
        return nullptr;
    }
    return &LevelList.Set(id, LevelBase(id));
}

DrawPoolBase& PlayerData::GetDrawPoolData(int32_t id, const RecordFactory& make, host::Log& log) {
    return PoolDataList.FindOrCreate(id, [&] {
        log.Info("添加卡池信息" + std::to_string(id));
        return make.NewDrawPool(id);
    });
}

CollectionBase* PlayerData::GetCollection(int32_t id, host::Log& log) {
    return FindOrSay(CollecitonList, id, log, "未拥有指定" + std::to_string(id) + "的藏品");
}

TaskBase* PlayerData::GetMainTaskData(int32_t id, host::Log& log) {
    return FindOrSay(MainTaskDataList, id, log, "任务" + std::to_string(id) + "不存在 或 已完成");
}

TaskBase* PlayerData::GetDayTaskData(int32_t id, host::Log& log) {
    return FindOrSay(DayTaskDataList, id, log, "任务" + std::to_string(id) + "不存在 或 已完成");
}

MouseBase* PlayerData::GetMouseBase(int32_t id, host::Log& log) {
    return FindOrSay(MouseList, id, log, "老鼠" + std::to_string(id) + "不存在 ");
}

ShopItem* PlayerData::GetShopItem(int32_t id, host::Log& log) {
    return FindOrSay(shopList, id, log, "商品槽" + std::to_string(id) + "不存在 ");
}

void PlayerData::AddMouseMatchPool(int32_t id, host::Log& log) {
    if (std::find(MouseMatchPool.begin(), MouseMatchPool.end(), id) != MouseMatchPool.end()) return;
    log.Info("解锁赛事ID" + std::to_string(id));
    MouseMatchPool.push_back(id);
}

void PlayerData::SetTime(const host::Clock& clock, host::Log& log) {
    const std::string now = clock.Now().ToString();
    log.Info("记录时间" + now);
    // The stamp never moves backwards: with the clock set back, a later start measures its
    // time away from the latest moment the game has seen, not from the wrong clock.
    const auto stamp = Time ? host::DateTime::Parse(*Time) : std::nullopt;
    if (stamp && *stamp > clock.Now()) return;
    Time = now;
}

host::DateTime PlayerData::SavedTime() const {
    if (!Time) return host::DateTime::MinValue();
    // Loading clears a stamp that does not parse, so this only falls back for a stamp set by
    // hand.
    return host::DateTime::Parse(*Time).value_or(host::DateTime::MinValue());
}

}  // namespace mg
