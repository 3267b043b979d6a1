// Well-formed rows of the common, item, property, soldier, business, level and offer tables,
// for tests that break one member at a time (With) or join rows into a document (Doc).
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace cfg::fixture {

// An item; ids and texts are the only things tests usually change.
inline std::string ItemRow(int id, const std::string& extra = "") {
    return R"({"Id": )" + std::to_string(id) +
           R"(, "Name": {"key": "item_name_)" + std::to_string(id) + R"(", "text": "物品)" + std::to_string(id) +
           R"("}, "Desc": {"key": "item_desc", "text": "说明"}, "Icon": "icon_)" + std::to_string(id) +
           R"(", "Quality": 1, "Type": 1, "UseType": 0, "UseCategory": 0, "CustomArgs": [], "Tab": 4)" + extra + "}";
}

inline const std::string kSoldierRow = R"({"Id": 1001, "BaseAtk": 12.5, "BaseHp": 100, "BaseCd": 1.5,
    "BaseSoliderValue": 10, "Img": "soldier_1001", "Spine": "spine_1001",
    "CostItems": [{"Id": 10001, "Num": 50}], "Name": {"key": "s_name", "text": "步兵"},
    "Desc": {"key": "s_desc", "text": "说明"}, "UnLockItem": 20001})";

inline const std::string kPropertyRow = R"({"Property": 13, "PropertyBase": 13,
    "Condition": {"$type": "SoliderCondition", "ConditionValue": 1001},
    "Name": {"key": "p_name", "text": "攻击"}, "Desc": {"key": "p_desc", "text": "说明"}})";

inline const std::string kChapterRow = R"({"Id": 1, "Name": {"key": "c_name", "text": "第一章"}, "FameLimit": 0,
    "LevelList": [1001, 1002, 1003, 1004, 1005], "ItemCost": {"Id": 10001, "Num": 0}})";

inline const std::string kIndustryRow = R"({"Id": 1, "Name": {"key": "i_name", "text": "米店"},
    "Desc": {"key": "i_desc", "text": "说明"}, "Quality": 0, "Cycle": 5.0, "MaxLevel": 2,
    "ExtraItem": [], "Income": [{"Id": 10001, "Num": 10}, {"Id": 10001, "Num": 20}, {"Id": 10001, "Num": 30}],
    "CostItem": [{"Id": 10001, "Num": 100}, {"Id": 10001, "Num": 200}], "UnLockItem": 20001})";

inline const std::string kGoodsRow = R"({"Id": 1, "Name": {"key": "g_name", "text": "茶叶"}, "MinValue": 10,
    "MaxValue": 50.5, "GoodDriftMin": -0.2, "GoodDriftMax": 0.3})";

inline std::string LevelRow(int id, const std::string& previous, int chapter = 1) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": {"key": "l_name", "text": "关卡"}, )" + previous +
           R"("BelongChapter": )" + std::to_string(chapter) +
           R"(, "Title": "1-1", "SoldierList": [{"Id": 1001, "Num": 5}], "Reward": [{"Id": 10001, "Num": 100}]})";
}

inline const std::string kOfferRow = R"({"Id": 1, "Name": {"key": "o_name", "text": "悬赏"}, "DifficultyStar": 2,
    "DifficultyCorrection": 1.5, "MinLevelId": 0, "MaxLevelId": 1005, "Weight": 10,
    "Reward": [{"Id": 10002, "Num": 5}]})";

// `row` with its first occurrence of `from` replaced by `to`; a missing `from` is a test fault.
inline std::string With(const std::string& row, const std::string& from, const std::string& to) {
    const size_t at = row.find(from);
    if (at == std::string::npos) throw std::invalid_argument("fixture row has no \"" + from + "\"");
    return row.substr(0, at) + to + row.substr(at + from.size());
}

// A document: the rows joined into a JSON array.
inline std::string Doc(std::initializer_list<std::string> rows) {
    std::string doc = "[";
    for (const std::string& row : rows) doc += (doc.size() > 1 ? ", " : "") + row;
    return doc + "]";
}

}  // namespace cfg::fixture
