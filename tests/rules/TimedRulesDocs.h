// Test helper for the timed rule families (tick, daily reset, catch-up, industries, goods,
// campaign, bounties): rows of the goods, level, chapter, bounty and guide tables, and one
// document set with two chapters of five levels that every such test starts from.
#pragma once

#include "RulesWorld.h"

#include <string>
#include <utility>
#include <vector>

namespace mg::test {

inline std::string Num(float v) {
    std::string s = std::to_string(v);
    return s;
}

inline std::string GoodsRow(int id, float minValue, float maxValue, float driftMin, float driftMax) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("g" + std::to_string(id)) + R"(, "MinValue": )" +
           Num(minValue) + R"(, "MaxValue": )" + Num(maxValue) + R"(, "GoodDriftMin": )" + Num(driftMin) +
           R"(, "GoodDriftMax": )" + Num(driftMax) + "}";
}

inline std::string LevelRow(int id, int chapter, const std::vector<std::pair<int, int>>& soldiers,
                            const std::vector<std::pair<int, int>>& reward = {{10001, 100}}) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("l") + R"(, "PreviousId": null, "BelongChapter": )" +
           std::to_string(chapter) + R"(, "Title": "t", "SoldierList": )" + Pairs(soldiers) + R"(, "Reward": )" +
           Pairs(reward) + "}";
}

inline std::string ChapterRow(int id, const std::vector<int>& levels, int fameLimit, int moneyCost) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("c") + R"(, "FameLimit": )" +
           std::to_string(fameLimit) + R"(, "LevelList": )" + Ints(levels) + R"(, "ItemCost": {"Id": 10001, "Num": )" +
           std::to_string(moneyCost) + "}}";
}

inline std::string OfferRow(int id, int minLevel, int maxLevel, int weight, float correction,
                            const std::vector<std::pair<int, int>>& reward = {{10002, 5}}) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("o") + R"(, "DifficultyStar": 1, "DifficultyCorrection": )" +
           Num(correction) + R"(, "MinLevelId": )" + std::to_string(minLevel) + R"(, "MaxLevelId": )" +
           std::to_string(maxLevel) + R"(, "Weight": )" + std::to_string(weight) + R"(, "Reward": )" + Pairs(reward) + "}";
}

// A guide started by the end of level `levelId` (0: one started only on request).
inline std::string GuideRow(int id, int levelId) {
    const std::string trigger = levelId == 0 ? std::string(R"({"$type": "GuideTriggerNone"})")
                                             : R"({"$type": "GuideTriggerLevelEnd", "LevelId": )" + std::to_string(levelId) + "}";
    return R"({"Id": )" + std::to_string(id) + R"(, "Trigger": )" + trigger + R"(, "GuideList": [], "NeedRecord": true})";
}

inline std::string CommonConstDoc(int offerRefresh, int tradeRefresh, int freeOfferRefreshMax = 3) {
    return R"([{"OfferRefreshTime": )" + std::to_string(offerRefresh) + R"(, "TradeRefreshTime": )" +
           std::to_string(tradeRefresh) + R"(, "DisplaySlotNum": 3, "FreeOfferRefreshMax": )" +
           std::to_string(freeOfferRefreshMax) + "}]";
}

// BaseDocs plus: goods 1 (10–50, drift −20 %…+30 %) and 2 (100–200, ±10 %); chapter 1 of
// levels 1001–1005 (free) and chapter 2 of 2001–2005 (500 money, 200 fame); level 1005's army
// 1001×10 + 1002×4 and level 2005's 1001×20; one bounty open until level 1005 is won (weight
// 10, correction 1.5); goods every 120 s, bounties every 600 s, 3 free refreshes.
inline cfg::fixture::FixtureDocs TimedDocs() {
    auto docs = BaseDocs();
    docs.Set("business_tbgoodsconfig", Doc({GoodsRow(1, 10, 50.5f, -0.2f, 0.3f), GoodsRow(2, 100, 200, -0.1f, 0.1f)}));
    std::vector<std::string> levels;
    for (int k = 1; k <= 5; ++k) {
        levels.push_back(LevelRow(1000 + k, 1, k == 5 ? std::vector<std::pair<int, int>>{{1001, 10}, {1002, 4}}
                                                       : std::vector<std::pair<int, int>>{{1001, k}}));
    }
    for (int k = 1; k <= 5; ++k) levels.push_back(LevelRow(2000 + k, 2, {{1001, k == 5 ? 20 : k}}, {{10003, 7}}));
    docs.Set("level_tblevelconfig", Doc(levels));
    docs.Set("level_tbchapterconfig", Doc({ChapterRow(1, {1001, 1002, 1003, 1004, 1005}, 0, 0),
                                          ChapterRow(2, {2001, 2002, 2003, 2004, 2005}, 200, 500)}));
    docs.Set("offer_tbofferconfig", Doc({OfferRow(1, 0, 1005, 10, 1.5f)}));
    docs.Set("common_tbcommonconst", CommonConstDoc(600, 120));
    return docs;
}

// Sets team attribute `id` to `num`.
inline void SetAttribute(MainManager& m, cfg::Property id, float num) {
    m.Player().Propertys.Set(id, m.Records().NewProperty(id, num));
}

}  // namespace mg::test
