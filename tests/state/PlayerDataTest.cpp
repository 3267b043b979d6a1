// The player's starting values, its record lookups and their log lines, and the ordered
// dictionary they are kept in.
#include "state/PlayerData.h"

#include "StateTestSupport.h"

#include "host/Clock.h"
#include "host/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using mgtest::FakeRecordFactory;

// Collects the keys in the order the map iterates them, so a test can compare that order with a
// plain vector.
template <typename K, typename V>
std::vector<K> KeysOf(const mg::OrderedMap<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndErase) {
    // Past the size where the hash index takes over, and back below it.
    mg::OrderedMap<int32_t, std::string> map;
    std::vector<int32_t> expected;
    // Eleven keys in no sorted order, so neither a sorted nor a hashed order could pass for
    // insertion order. The four erasures below leave seven.
    for (int32_t k : {50, 3, 99, 1, 7, 20, 8, 2, 64, 5, 11}) {
        map.Set(k, "v" + std::to_string(k));
        expected.push_back(k);
    }
    EXPECT_EQ(KeysOf(map), expected);
    map.Set(99, "again");  // replaced in place
    EXPECT_EQ(KeysOf(map), expected);
    EXPECT_EQ(*map.Find(99), "again");
    // Takes keys from different places: 3 and 64 from the middle, then 50 as the first and 11 as
    // the last entry.
    for (int32_t k : {3, 64, 50, 11}) {
        EXPECT_TRUE(map.Erase(k));
        expected.erase(std::find(expected.begin(), expected.end(), k));
        EXPECT_EQ(KeysOf(map), expected);
        // Looks up each remaining key after each erase, because removing an entry moves the ones
        // behind it and a position not updated would lead to a wrong neighbour or to nothing.
        for (int32_t left : expected) EXPECT_EQ(*map.Find(left), left == 99 ? "again" : "v" + std::to_string(left));
        EXPECT_EQ(map.Find(k), nullptr);
    }
    EXPECT_FALSE(map.Erase(12345));
    int made = 0;
    // Key 7 is still present, so its callback must not run; 13 is new and goes to the end. That
    // makes one call in all.
    map.FindOrCreate(7, [&] { ++made; return std::string("new"); });
    map.FindOrCreate(13, [&] { ++made; return std::string("new"); });
    EXPECT_EQ(made, 1);
    EXPECT_EQ(KeysOf(map).back(), 13);
    mg::OrderedMap<int32_t, std::string> copy = map;
    EXPECT_EQ(copy, map);
    // The copy must own its entries: changing 13 here may not reach the map it was copied from.
    copy.Set(13, "changed");
    EXPECT_NE(copy, map);
}

TEST(OrderedMap, ReservingAheadStillFindsEveryKey) {
    // The reader reserves a dictionary's size before filling it, which builds the index
    // while the map is still short.
    mg::OrderedMap<int32_t, int> map;
    map.Set(10001, 1);
    map.Reserve(40);
    // The keys are multiples of 7 from 0 to 203. With 10001, which is not one, that makes 31
    // entries, and setting 10001 again adds none.
    for (int32_t k = 0; k < 30; ++k) map.Set(k * 7, k);
    map.Set(10001, 2);
    EXPECT_EQ(map.size(), 31u);
    EXPECT_EQ(*map.Find(10001), 2);
    for (int32_t k = 0; k < 30; ++k) EXPECT_EQ(*map.Find(k * 7), k) << k;
    EXPECT_EQ(map.Find(1), nullptr);
    map.Clear();
    // Clear has to empty the index along with the entries, or this lookup would lead to a record
    // that is gone.
    EXPECT_EQ(map.Find(0), nullptr);
    map.Set(5, 5);
    EXPECT_EQ(*map.Find(5), 5);
}

TEST(PlayerData, StartsWithTheSeedItemsAndCounters) {
    const FakeRecordFactory make;
    // Without a factory the seed items have the same ids and amounts, but nothing fills in their
    // descriptions, so Icon stays unset.
    const mg::PlayerData bare;
    const mg::PlayerData seeded(make);
    for (const mg::PlayerData* p : {&bare, &seeded}) {
        EXPECT_EQ(KeysOf(p->Package), (std::vector<int32_t>{10001, 10002, 10003, 10004}));
        EXPECT_EQ(p->Package.Find(10001)->num, 10000.0);
        EXPECT_EQ(p->Package.Find(10002)->num, 100.0);
        EXPECT_EQ(p->Package.Find(10003)->num, 100.0);
        EXPECT_EQ(p->Package.Find(10004)->num, 3.0);
        EXPECT_EQ(p->MouseADTrainNum, 3);
        EXPECT_EQ(p->mouseUid, 1000);
        EXPECT_EQ(p->lastDayOfYear, -1);
        EXPECT_EQ(p->Time, std::nullopt);
        EXPECT_FALSE(p->isFirstDraw);
    }
    EXPECT_EQ(bare.Package.Find(10001)->Icon, std::nullopt);
    EXPECT_EQ(seeded.Package.Find(10001)->Icon, "Icon_Money");
    EXPECT_EQ(seeded.Package.Find(10004)->tab, cfg::ItemTab::Else);
}

TEST(PlayerData, CreatingLookupsMakeTheRecordOnce) {
    const FakeRecordFactory make;
    host::Log log;
    mg::PlayerData p;
    // The lookup returns the stored record, so both additions reach the same item: 0 + 2 + 3 = 5.
    p.GetItem(20001, make).num += 2;
    p.GetItem(20001, make).num += 3;
    EXPECT_EQ(p.Package.Find(20001)->num, 5.0);
    EXPECT_EQ(p.Package.Find(20001)->Icon, "Icon_Item");
    EXPECT_EQ(KeysOf(p.Package).back(), 20001);

    p.GetSoldier(1003).Num = 4;
    EXPECT_EQ(p.GetSoldier(1003).Num, 4);
    EXPECT_EQ(p.GetSoldier(1003).Id, 1003);
    EXPECT_EQ(p.GetSoldierTrain(2, make).SoldierId, 1001);
    EXPECT_EQ(p.GetIndustry(101, make).Income.num, 50.0);
    p.GetIndustry(101, make).level = 3;
    EXPECT_EQ(p.GetIndustry(101, make).level, 3);
    EXPECT_EQ(p.GetGoods(500, make).Value, 120);
    EXPECT_FALSE(p.GetChapter(2).isUnlock);
    EXPECT_EQ(p.GetChapter(2).Id, 2);
    // Still one record after three lookups of industry 101, so a repeated lookup doesn't add a
    // second.
    EXPECT_EQ(p.IndustryList.size(), 1u);
    EXPECT_EQ(p.ChapterList.size(), 1u);

    mg::DrawPoolBase& pool = p.GetDrawPoolData(3, make, log);
    pool.collectionPoolPromiseNum = 2;
    EXPECT_EQ(p.GetDrawPoolData(3, make, log).collectionPoolPromiseNum, 2);
    // Logged when the pool is made and not when it is found again, so two lookups leave one line.
    EXPECT_EQ(log.Count("添加卡池信息3"), 1u);
}

TEST(PlayerData, LevelLookupNeedsATableRow) {
    const FakeRecordFactory make;
    host::Log log;
    mg::PlayerData p;
    // The factory has levels 1 to 100. For 101 the lookup returns null and must leave no entry
    // behind, which would otherwise end up in the save.
    EXPECT_EQ(p.GetLevel(101, make, log), nullptr);
    EXPECT_TRUE(log.Contains("无该关卡 ID101"));
    EXPECT_TRUE(p.LevelList.empty());
    mg::LevelBase* level = p.GetLevel(5, make, log);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Id, 5);
    EXPECT_FALSE(level->isCompleted);
    level->isCompleted = true;
    EXPECT_TRUE(p.GetLevel(5, make, log)->isCompleted);
}

TEST(PlayerData, OtherLookupsReturnNothingAndSaySo) {
    host::Log log;
    mg::PlayerData p;
    // These lookups never create: a missing record gives null and one log line, so callers have to
    // check the pointer.
    EXPECT_EQ(p.GetCollection(1003, log), nullptr);
    EXPECT_EQ(p.GetMainTaskData(4, log), nullptr);
    EXPECT_EQ(p.GetDayTaskData(5, log), nullptr);
    EXPECT_EQ(p.GetMouseBase(1000, log), nullptr);
    EXPECT_EQ(p.GetShopItem(2, log), nullptr);
    std::vector<std::string> lines;
    for (const host::LogLine& line : log.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"未拥有指定1003的藏品", "任务4不存在 或 已完成", "任务5不存在 或 已完成",
                                               "老鼠1000不存在 ", "商品槽2不存在 "}));
    // Drops the five lines above, so the empty check at the end covers just the lookups that
    // succeed.
    log.ClearCapture();
    // The record's own id is left at its default: lookups go by the dictionary key. Comparing
    // pointers below shows that the stored record is returned, not a copy.
    p.CollecitonList.Set(1003, mg::CollectionBase{});
    p.MainTaskDataList.Set(4, mg::TaskBase{});
    p.DayTaskDataList.Set(5, mg::TaskBase{});
    p.MouseList.Set(1000, mg::MouseBase{});
    p.shopList.Set(2, mg::ShopItem{});
    EXPECT_EQ(p.GetCollection(1003, log), p.CollecitonList.Find(1003));
    EXPECT_EQ(p.GetMainTaskData(4, log), p.MainTaskDataList.Find(4));
    EXPECT_EQ(p.GetDayTaskData(5, log), p.DayTaskDataList.Find(5));
    EXPECT_EQ(p.GetMouseBase(1000, log), p.MouseList.Find(1000));
    EXPECT_EQ(p.GetShopItem(2, log), p.shopList.Find(2));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PlayerData, CompetitionsUnlockOnce) {
    host::Log log;
    mg::PlayerData p;
    // Five calls with 1 and 2 repeated: the pool keeps three ids in order of first arrival, and a
    // repeat logs nothing.
    for (int32_t id : {1, 2, 1, 3, 2}) p.AddMouseMatchPool(id, log);
    EXPECT_EQ(p.MouseMatchPool, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(log.Count("解锁赛事ID"), 3u);
    EXPECT_TRUE(log.Contains("解锁赛事ID3"));
}

TEST(PlayerData, SetTimeStampsTheLocalTime) {
    host::FixedClock clock(host::DateTime::FromCivil(2026, 12, 30, 14, 46, 25));
    host::Log log;
    mg::PlayerData p;
    // A player never stamped has no Time, and SavedTime turns that into the minimum date.
    EXPECT_EQ(p.SavedTime(), host::DateTime::MinValue());
    p.SetTime(clock, log);
    EXPECT_EQ(p.Time, "2026-12-30 14:46:25");
    EXPECT_TRUE(log.Contains("记录时间2026-12-30 14:46:25"));
    // The stamp holds whole seconds. The fixed clock has no fraction, so parsing the text gives
    // back the same moment.
    EXPECT_EQ(p.SavedTime(), clock.Now());
}

}  // namespace
