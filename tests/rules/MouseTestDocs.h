// Test helper for the mouse and souvenir rules: small mouse constants, training courses,
// competitions and souvenirs on top of the shared rule documents, and a mouse built by hand
// with chosen fighting values.
#pragma once

#include "RulesWorld.h"

#include <string>
#include <vector>

namespace mg::test {

// Three grades; the shown base of grade 2 may roll up to 20 (the fighting bound), above its
// show bound 9. Level 1 -> 2 costs 100 money, 2 -> 3 costs 5 diamonds.
inline constexpr const char* kTestMouseConst = R"([{
    "MaxLevel": 3, "LevelUpCostItems": [{"Id": 10001, "Num": 100}, {"Id": 10002, "Num": 5}],
    "MinBaseProperty": [1, 10, 20], "MaxBaseProperty": [5, 20, 40], "MinGrowProperty": [1, 2, 3],
    "MaxGrowProperty": [2, 4, 6], "MinBaseShowProperty": [1, 4, 8], "MaxBaseShowProperty": [3, 9, 12],
    "GrowShowProperty": [1.0, 1.5, 2.25], "MaxShowListCount": 20, "APMouseTarinChargeTime": 3600,
    "APMouseTarinCountMax": 3, "MouseTarinTime": 600, "MouseTrainCostItem": [10, 20, 40]}])";

struct Demand {
    int property;
    int num;
};

inline std::string MatchRow(int id, int time, int mouseNum, const std::vector<Demand>& demands,
                            const std::vector<std::pair<int, int>>& reward, int unlockId) {
    std::string list = "[";
    for (const Demand& d : demands) {
        list += (list.size() > 1 ? ", " : "") + std::string(R"({"MouseProperty": )") + std::to_string(d.property) +
                R"(, "Num": )" + std::to_string(d.num) + "}";
    }
    list += "]";
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("m") + R"(, "Des": )" + Text("d") +
           R"(, "DifficultyStar": 1, "Time": )" + std::to_string(time) + R"(, "Reward": )" + Pairs(reward) +
           R"(, "UnlockId": )" + std::to_string(unlockId) + R"(, "MouseNum": )" + std::to_string(mouseNum) +
           R"(, "PropertyDemandList": )" + list + "}";
}

inline std::string TrainCourseRow(int id, const std::vector<std::pair<int, int>>& starWeights) {
    std::string pool = "[";
    for (const auto& [star, weight] : starWeights) {
        pool += (pool.size() > 1 ? ", " : "") + std::string(R"({"Star": )") + std::to_string(star) +
                R"(, "Weight": )" + std::to_string(weight) + "}";
    }
    pool += "]";
    return R"({"Id": )" + std::to_string(id) + R"(, "Type": 1, "Name": )" + Text("t") +
           R"(, "CostItem": null, "Pool": )" + pool + "}";
}

// A souvenir with normal perks (attribute, values by level) and one step per material amount.
inline std::string CollectionRow(int id, const std::vector<std::pair<int, std::vector<float>>>& perks,
                                 const std::vector<std::pair<int, int>>& steps) {
    std::string list = "[";
    for (const auto& [property, values] : perks) {
        std::string vals = "[";
        for (const float v : values) vals += (vals.size() > 1 ? ", " : "") + std::to_string(v);
        vals += "]";
        list += (list.size() > 1 ? ", " : "") + std::string(R"({"$type": "CollectionPerkNormal", "Property": )") +
                std::to_string(property) + R"(, "Values": )" + vals + "}";
    }
    list += "]";
    std::string mats = "[";
    for (const auto& [item, num] : steps) mats += (mats.size() > 1 ? ", " : "") + std::string(R"({"List": )") + Pairs({{item, num}}) + "}";
    mats += "]";
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("c") + R"(, "Desc": )" + Text("d") +
           R"(, "Icon": "icon", "Quality": 3, "Perks": )" + list + R"(, "CanDraw": true, "StarUpMatList": )" + mats +
           "}";
}

// The shared rule documents with the mouse constants above, the two training courses, five
// competitions, two souvenirs and the shortage text.
//   1: 3 mice, Conflict >= 10 and Occlusal >= 5, 100 money + 2 diamonds, unlocks 5.
//   2: 1 mouse, no demands, 50 money, unlocks nothing.
//   3, 4: 2 mice, Claw >= 10, 10 money, unlock 1 (unlocked from the start).
//   5: 100 mice, Physique >= 1, unlocks nothing.
inline cfg::fixture::FixtureDocs MouseDocs() {
    cfg::fixture::FixtureDocs docs = BaseDocs();
    docs.Set("mouse_tbmouseconst", kTestMouseConst);
    docs.Set("mouse_tbmousetrainconfig",
             Doc({TrainCourseRow(1, {{1, 60}, {2, 40}}), TrainCourseRow(2, {{2, 50}, {3, 50}})}));
    docs.Set("mouse_tbmousematchconfig",
             Doc({MatchRow(1, 60, 3, {{1, 10}, {2, 5}}, {{10001, 100}, {10002, 2}}, 5),
                  MatchRow(2, 30, 1, {}, {{10001, 50}}, 0), MatchRow(3, 10, 2, {{3, 10}}, {{10001, 10}}, 1),
                  MatchRow(4, 10, 2, {{3, 10}}, {{10001, 10}}, 1), MatchRow(5, 10, 100, {{4, 1}}, {{10001, 1}}, 0)}));
    docs.Set("collection_tbcollectionconfig",
             Doc({CollectionRow(7001, {{1, {10, 20, 30, 40}}, {5, {1, 2, 3, 4}}}, {{501, 1}, {501, 2}, {502, 3}}),
                  CollectionRow(7002, {{3, {100, 200}}}, {{501, 1}})}));
    docs.Set("common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "l10n_69_text", "text": "{0}不足"}}])");
    return docs;
}

// A level-1 one-star mouse with the fighting values Conflict, Occlusal, Claw, Physique, shown
// attribute Charm 4. Not yet in the roster.
inline MouseBase MouseWith(int conflict, int occlusal, int claw, int physique) {
    MouseBase mouse;
    mouse.Star = 1;
    mouse.Name = std::string("测试鼠");
    mouse.Level = 1;
    mouse.MatchId = -1;
    mouse.imgStr = std::string("mouse_01");
    const int values[] = {conflict, occlusal, claw, physique};
    for (int k = 0; k < 4; ++k) {
        const auto type = static_cast<cfg::mouse::MouseProperty>(k + 1);
        mouse.Propertys.Set(type, mg::MouseProperty(type, values[k], 1, values[k]));
    }
    mouse.ShowPropety = Property(cfg::Property::Charm, cfg::PropertyBase::Charm, 4.0f);
    mouse.baseShowP = 4;
    return mouse;
}

}  // namespace mg::test
