// Test helper for the rules: small table documents built in the test, and a world that owns
// a fresh MainManager on them with a fixed clock, a scripted random source, a capturing log,
// a recording presentation and its own empty data folder.
#pragma once

#include "config/FixtureTables.h"
#include "host/Clock.h"
#include "host/Log.h"
#include "host/Random.h"
#include "rules/MainManager.h"
#include "rules/RecordingPresentation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mg::test {

// The key doubles as the text. It goes into the JSON unescaped, so it must not contain quotes or
// backslashes.
inline std::string Text(const std::string& key) {
    return R"({"key": ")" + key + R"(", "text": ")" + key + R"("})";
}

// Turns {{10001, 50}, {20001, 2}} into [{"Id": 10001, "Num": 50}, {"Id": 20001, "Num": 2}], and an
// empty list into [].
inline std::string Pairs(const std::vector<std::pair<int, int>>& pairs) {
    std::string out = "[";
    for (const auto& [id, num] : pairs) {
        // The string starts as a lone bracket, so a size above 1 means that an element is already
        // there and a comma is due. Ints, TrainRow and Doc use the same test.
        out += (out.size() > 1 ? ", " : "") + std::string(R"({"Id": )") + std::to_string(id) + R"(, "Num": )" +
               std::to_string(num) + "}";
    }
    return out + "]";
}

inline std::string Ints(const std::vector<int>& values) {
    std::string out = "[";
    for (const int v : values) out += (out.size() > 1 ? ", " : "") + std::to_string(v);
    return out + "]";
}

// An item row; useType 2 is Auto, category 1 a random box, 2 an industry unlock.
inline std::string ItemRow(int id, int useType = 0, int useCategory = 0, const std::vector<int>& args = {}) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("item" + std::to_string(id)) +
           R"(, "Desc": )" + Text("desc") + R"(, "Icon": "icon_)" + std::to_string(id) +
           R"(", "Quality": 2, "Type": 1, "UseType": )" + std::to_string(useType) + R"(, "UseCategory": )" +
           std::to_string(useCategory) + R"(, "CustomArgs": )" + Ints(args) + R"(, "Tab": 3})";
}

// An attribute row; with `soldier` set it applies to that soldier kind.
inline std::string PropertyRow(int property, int base, int soldier = 0) {
    // The $type field names the kind of condition. Soldier 0 stands for no soldier and gives the
    // plain condition, which carries no ConditionValue.
    const std::string condition = soldier == 0
                                      ? std::string(R"({"$type": "BaseCondition"})")
                                      : R"({"$type": "SoliderCondition", "ConditionValue": )" + std::to_string(soldier) + "}";
    return R"({"Property": )" + std::to_string(property) + R"(, "PropertyBase": )" + std::to_string(base) +
           R"(, "Condition": )" + condition + R"(, "Name": )" + Text("p" + std::to_string(property)) +
           R"(, "Desc": )" + Text("d") + "}";
}

// std::to_string writes floats with six decimals, so a cd of 10 arrives in the document as
// 10.000000. Unless a cost is passed, the soldier costs 50 of item 10001.
inline std::string SoldierRow(int id, float atk, float hp, float cd, int value,
                              const std::vector<std::pair<int, int>>& cost = {{10001, 50}}) {
    return R"({"Id": )" + std::to_string(id) + R"(, "BaseAtk": )" + std::to_string(atk) + R"(, "BaseHp": )" +
           std::to_string(hp) + R"(, "BaseCd": )" + std::to_string(cd) + R"(, "BaseSoliderValue": )" +
           std::to_string(value) + R"(, "Img": "img", "Spine": "spine", "CostItems": )" + Pairs(cost) +
           R"(, "Name": )" + Text("s") + R"(, "Desc": )" + Text("d") + R"(, "UnLockItem": null})";
}

inline std::string TrainRow(int id, int maxLevel, int property, const std::vector<float>& values,
                            const std::vector<int>& moneyCost) {
    std::string vals = "[";
    for (const float v : values) vals += (vals.size() > 1 ? ", " : "") + std::to_string(v);
    vals += "]";
    std::vector<std::pair<int, int>> cost;
    // Each cost becomes its own pair with the same item id: {100, 200} gives two entries for
    // 10001, told apart by their position alone. The order of moneyCost must therefore be kept.
    for (const int c : moneyCost) cost.emplace_back(10001, c);
    return R"({"Id": )" + std::to_string(id) + R"(, "MaxLevel": )" + std::to_string(maxLevel) +
           R"(, "Property": {"Property": )" + std::to_string(property) + R"(, "Values": )" + vals +
           R"(}, "CostItems": )" + Pairs(cost) + R"(, "Name": )" + Text("t") + R"(, "Desc": )" + Text("d") +
           R"(, "UnLockItem": null})";
}

// The maximum level of 2, the cost of 100 of item 10001 and the unlock item 20001 are fixed here;
// a test that needs others has to write its own row. Without extra the ExtraItem list is empty,
// not null.
inline std::string IndustryRow(int id, float cycle, const std::vector<std::pair<int, int>>& income,
                               const std::vector<std::pair<int, int>>& extra = {}) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": )" + Text("i") + R"(, "Desc": )" + Text("d") +
           R"(, "Quality": 0, "Cycle": )" + std::to_string(cycle) + R"(, "MaxLevel": 2, "ExtraItem": )" + Pairs(extra) +
           R"(, "Income": )" + Pairs(income) + R"(, "CostItem": [{"Id": 10001, "Num": 100}], "UnLockItem": 20001})";
}

inline std::string Doc(const std::vector<std::string>& rows) {
    std::string doc = "[";
    for (const std::string& row : rows) doc += (doc.size() > 1 ? ",\n" : "") + row;
    return doc + "]";
}

// Every attribute of the headquarters and the four of soldier kinds 1001 and 1002.
inline std::string PropertyDoc() {
    std::vector<std::string> rows;
    for (int p = 1; p <= 11; ++p) rows.push_back(PropertyRow(p, p));
    for (int kind = 0; kind < 2; ++kind) {
        // Each kind takes four consecutive property ids while the base kinds repeat: 12 to 15
        // belong to soldier 1001 and 16 to 19 to 1002, both with bases 12 to 15. For example kind
        // 1 with k 2 gives property 18, base 14, soldier 1002.
        for (int k = 0; k < 4; ++k) rows.push_back(PropertyRow(12 + 4 * kind + k, 12 + k, 1001 + kind));
    }
    return Doc(rows);
}

// The documents most rule tests share: currencies, two soldier kinds, every attribute, one
// industry and two trainings (attack of 1001, command).
inline cfg::fixture::FixtureDocs BaseDocs() {
    cfg::fixture::FixtureDocs docs;
    // Holds the items that the rows below refer to as cost, income, extra or unlock item, among
    // them 10001, 10002 and 20001. A new row with another item id needs its item added here.
    docs.Set("item_tbitemconfig", Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004), ItemRow(20001),
                                       ItemRow(501), ItemRow(502)}));
    docs.Set("property_tbpropertyconfig", PropertyDoc());
    docs.Set("soldier_tbsoldierconfig",
             Doc({SoldierRow(1001, 100, 100, 10, 10), SoldierRow(1002, 30, 200, 20, 20, {{10001, 100}, {20001, 2}})}));
    // Training 1 raises property 13, which PropertyDoc ties to soldier 1001 with base 13; training
    // 2 raises property 3, which has no soldier. Both lists of a training have as many entries as
    // its maximum level.
    docs.Set("soldier_tbsoldiertrainconfig",
             Doc({TrainRow(1, 2, 13, {5, 12}, {100, 200}), TrainRow(2, 3, 3, {100, 200, 300}, {10, 20, 30})}));
    docs.Set("business_tbindustryconfig", Doc({IndustryRow(1, 5, {{10001, 10}, {10001, 20}}, {{10002, 1}})}));
    return docs;
}

class RulesWorld {
public:
    explicit RulesWorld(const cfg::fixture::FixtureDocs& docs = BaseDocs(), const std::string& folderName = "")
        : tables(docs.Build()), folder(FreshFolder(folderName)) {
        // Built in the constructor body, when every member that Context() passes on already
        // exists.
        manager = std::make_unique<MainManager>(Context());
    }
    // The manager goes first, so it is gone before its folder is deleted. The error_code overload
    // reports a failed removal through ec instead of throwing, which a destructor must not do.
    ~RulesWorld() {
        manager.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // The destructor deletes the folder, so a copy sharing it would lose its files as soon as the
    // other world ended.
    RulesWorld(const RulesWorld&) = delete;
    RulesWorld& operator=(const RulesWorld&) = delete;

    // Managers made from this share the world's clock, random source, log and presentation, so
    // after Restart() the recorded pop-ups and log lines of both managers add up in one place.
    MainManager::Context Context() { return MainManager::Context{*tables, clock, random, log, folder, presentation}; }
    // A second manager on the same tables and folder, as the next start of the game.
    std::unique_ptr<MainManager> Restart() { return std::make_unique<MainManager>(Context()); }

    MainManager& M() { return *manager; }
    // Asks the manager each time and refers to the first manager's player; a manager from
    // Restart() has its own, reached through its Player().
    PlayerData& P() { return manager->Player(); }

    std::unique_ptr<cfg::Tables> tables;
    host::FixedClock clock{host::DateTime::FromCivil(2026, 3, 14, 9, 30, 0)};
    host::ScriptedRandom random;
    host::Log log;
    RecordingPresentation presentation;
    std::filesystem::path folder;
    std::unique_ptr<MainManager> manager;

private:
    // Builds a name from process id, test name, the given name and a counter, such as
    // mg_rules_4242_Offline.AMissingStampGivesNoTime_1 for process 4242 and an empty name. The
    // process id keeps parallel runs apart, and the counter separates several worlds in one test,
    // as when a loop makes one per case.
    static std::filesystem::path FreshFolder(const std::string& name) {
        static int counter = 0;
        // GoogleTest returns null here when no test is running, and the name then falls back to
        // "rules".
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string base = info ? std::string(info->test_suite_name()) + "." + info->name() : "rules";
        for (char& c : base) {
            // Names of parameterised tests contain slashes, which would otherwise turn the single
            // folder into nested ones.
            if (c == '/') c = '_';
        }
        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("mg_rules_" + std::to_string(::getpid()) + "_" + base + "_" + name +
                                     std::to_string(++counter));
        // Process ids are reused, so a run that ended without its destructor may have left a
        // folder of the same name with old saves in it.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
};

// Counts how often an event fires while it lives.
class EventCounter {
public:
    // The callback captures this, so the counter has to stay at its address while it is
    // subscribed.
    explicit EventCounter(host::Event& event) : sub_(event.Subscribe([this] { ++count_; })) {}
    int Count() const { return count_; }

private:
    int count_ = 0;
    // Declared after count_, so the count is already zero when the subscription starts, and the
    // subscription ends before the count is gone.
    host::Subscription sub_;
};

}  // namespace mg::test
