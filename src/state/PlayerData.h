// The whole persistent state of one player, as the save file holds it, and the lookups the
// rules use to reach its records. The rules own the one instance; the save codec reads and
// writes it through Visit, which lists every saved member once, in save order.
#pragma once

#include "config/property/PropertyEnums.h"
#include "state/ChapterBase.h"
#include "state/CollectionBase.h"
#include "state/DrawPoolBase.h"
#include "state/GoodsBase.h"
#include "state/IndustryBase.h"
#include "state/ItemBase.h"
#include "state/LevelBase.h"
#include "state/MouseBase.h"
#include "state/MouseMatchBase.h"
#include "state/MouseTrainBase.h"
#include "state/NullableText.h"
#include "state/OfferBase.h"
#include "state/OrderedMap.h"
#include "state/Property.h"
#include "state/RecordFactory.h"
#include "state/ShopItem.h"
#include "state/SoldierBase.h"
#include "state/SoldierRecruitItem.h"
#include "state/SoldierTrain.h"
#include "state/TaskBase.h"

#include "host/DateTime.h"

#include <cstdint>
#include <vector>

namespace host {
class Clock;
class Log;
}  // namespace host

namespace mg {

class PlayerData {
public:
    // A player holding only the four seed items (10001 money 10000, 10002 diamonds 100, 10003
    // fame 100, 10004 display slots 3), without their table values (kind, tab, grade, icon).
    PlayerData();
    // The same seed items, made by `make` so they carry their table values.
    explicit PlayerData(const RecordFactory& make);

    // Lookups that make a missing record, insert it and return it.
    ItemBase& GetItem(int32_t id, const RecordFactory& make);
    SoldierBase& GetSoldier(int32_t id);
    mg::SoldierTrain& GetSoldierTrain(int32_t id, const RecordFactory& make);
    IndustryBase& GetIndustry(int32_t id, const RecordFactory& make);
    GoodsBase& GetGoods(int32_t id, const RecordFactory& make);
    ChapterBase& GetChapter(int32_t id);
    // Null (with "无该关卡 ID<id>") when the level table has no row `id`.
    LevelBase* GetLevel(int32_t id, const RecordFactory& make, host::Log& log);
    // Logs "添加卡池信息<id>" when it makes the record.
    DrawPoolBase& GetDrawPoolData(int32_t id, const RecordFactory& make, host::Log& log);

    // Lookups that return null, with a log line, for a missing record.
    CollectionBase* GetCollection(int32_t id, host::Log& log);
    TaskBase* GetMainTaskData(int32_t id, host::Log& log);
    TaskBase* GetDayTaskData(int32_t id, host::Log& log);
    MouseBase* GetMouseBase(int32_t id, host::Log& log);
    ShopItem* GetShopItem(int32_t id, host::Log& log);

    // Unlocks competition `id` once, logging "解锁赛事ID<id>".
    void AddMouseMatchPool(int32_t id, host::Log& log);
    // Stamps the current local time into Time ("yyyy-MM-dd HH:mm:ss"), unless Time already
    // holds a later one (the clock was set back): the stamp never moves backwards.
    void SetTime(const host::Clock& clock, host::Log& log);
    // Time as a moment; the earliest date when the player never saved.
    host::DateTime SavedTime() const;

    // Members in the order the game declares them. The save writes the plain fields first and
    // the rest after them (see Visit).
    NullableText Time;  // last save, "yyyy-MM-dd HH:mm:ss"
    NullableText Name;  // never set
    int32_t Uid = 0;    // never set
    OrderedMap<int32_t, ItemBase> Package;
    OrderedMap<cfg::Property, Property> Propertys;      // the team's computed attributes
    OrderedMap<cfg::Property, Property> MouseProperty;  // the displayed mice's share of them
    int32_t SoldierValue = 0;
    int32_t SoldierValueMax = 0;
    int32_t TeamAtk = 0;
    int32_t TeamHp = 0;
    bool isRecruiting = false;
    std::vector<SoldierRecruitItem> SoldierRecruitQueue;  // head first
    int32_t lastDayOfYear = -1;                           // of the last daily reset
    OrderedMap<int32_t, SoldierBase> Soldiers;
    OrderedMap<int32_t, mg::SoldierTrain> SoldierTrain;
    OrderedMap<int32_t, IndustryBase> IndustryList;
    OrderedMap<int32_t, GoodsBase> GoodsList;
    OrderedMap<int32_t, LevelBase> LevelList;
    OrderedMap<int32_t, ChapterBase> ChapterList;
    std::vector<OfferBase> OfferList;
    OrderedMap<int32_t, CollectionBase> CollecitonList;
    OrderedMap<int32_t, DrawPoolBase> PoolDataList;
    OrderedMap<int32_t, TaskBase> MainTaskDataList;
    OrderedMap<int32_t, TaskBase> DayTaskDataList;
    OrderedMap<int32_t, MouseBase> MouseList;  // by uid
    OrderedMap<int32_t, MouseTrainBase> MouseTrainList;
    std::vector<int32_t> MouseDisplayList;  // uids, in display order
    std::vector<MouseMatchBase> MouseMatchList;
    std::vector<int32_t> MouseMatchPool;  // unlocked competition ids
    OrderedMap<int32_t, ShopItem> shopList;
    bool IsFirstDraw1 = false;
    bool IsFirstDraw2 = false;
    bool isMouseTrainFinish = false;
    bool isFirstDraw = false;
    int32_t CurrentOfferCompleteValue = 0;
    int32_t CurrentMouseMatchValue = 0;
    int32_t FreeOfferCompleteValue = 0;
    int32_t FreeMouseMatchValue = 0;
    int32_t FreeOfferRefreshValue = 0;
    int32_t CurrentADValue = 0;
    int32_t CurrentWork = 0;
    int32_t MouseADTrainNum = 3;
    float MouseADTrainTime = 0.0f;
    int32_t mouseUid = 1000;  // next uid to hand out
    std::vector<int32_t> GuideList;
    int32_t CurrentChapterID = 0;
    int32_t CurrentLevelID = 0;
    int32_t goodNum = 0;
    float goodsTime = 0.0f;
    float offerTime = 0.0f;

    // Every saved member once, with its JSON name, in save order.
    template <typename V>
    void Visit(V& v);
    bool operator==(const PlayerData&) const = default;
};

template <typename V>
void PlayerData::Visit(V& v) {
    // Plain fields first...
    v("MouseProperty", MouseProperty);
    v("isRecruiting", isRecruiting);
    v("SoldierRecruitQueue", SoldierRecruitQueue);
    v("lastDayOfYear", lastDayOfYear);
    v("shopList", shopList);
    v("IsFirstDraw1", IsFirstDraw1);
    v("IsFirstDraw2", IsFirstDraw2);
    v("isMouseTrainFinish", isMouseTrainFinish);
    v("isFirstDraw", isFirstDraw);
    v("CurrentOfferCompleteValue", CurrentOfferCompleteValue);
    v("CurrentMouseMatchValue", CurrentMouseMatchValue);
    v("FreeOfferCompleteValue", FreeOfferCompleteValue);
    v("FreeMouseMatchValue", FreeMouseMatchValue);
    v("FreeOfferRefreshValue", FreeOfferRefreshValue);
    v("CurrentADValue", CurrentADValue);
    v("CurrentWork", CurrentWork);
    v("MouseADTrainNum", MouseADTrainNum);
    v("MouseADTrainTime", MouseADTrainTime);
    v("mouseUid", mouseUid);
    v("GuideList", GuideList);
    v("CurrentChapterID", CurrentChapterID);
    v("CurrentLevelID", CurrentLevelID);
    v("goodNum", goodNum);
    v("goodsTime", goodsTime);
    v("offerTime", offerTime);
    // ...then the members the game exposes as properties.
    v("Time", Time);
    v("Name", Name);
    v("Uid", Uid);
    v("Package", Package);
    v("Propertys", Propertys);
    v("Soldiers", Soldiers);
    v("SoldierTrain", SoldierTrain);
    v("SoldierValue", SoldierValue);
    v("SoldierValueMax", SoldierValueMax);
    v("TeamAtk", TeamAtk);
    v("TeamHp", TeamHp);
    v("IndustryList", IndustryList);
    v("GoodsList", GoodsList);
    v("LevelList", LevelList);
    v("ChapterList", ChapterList);
    v("OfferList", OfferList);
    v("CollecitonList", CollecitonList);
    v("PoolDataList", PoolDataList);
    v("MainTaskDataList", MainTaskDataList);
    v("DayTaskDataList", DayTaskDataList);
    v("MouseList", MouseList);
    v("MouseTrainList", MouseTrainList);
    v("MouseDisplayList", MouseDisplayList);
    v("MouseMatchList", MouseMatchList);
    v("MouseMatchPool", MouseMatchPool);
}

}  // namespace mg
