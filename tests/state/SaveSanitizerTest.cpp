// Range checks of a loaded save: each value out of what the rules allow is repaired with one
// located log line, and the rest of the save stays as it was read.
#include "state/SaveSanitizer.h"

#include "host/Log.h"
#include "state/SaveCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Two industries (2001 up to level 10 with a 5 s cycle; 2002 up to 3), a training up to 20,
// mice up to level 30 and three stored video trainings.
mg::SaveLimits SmallLimits() {
    // Limits are written out by hand, so the expected repairs do not depend on game tables.
    mg::SaveLimits limits;
    limits.industryMaxLevel = {{2001, 10}, {2002, 3}};
    // A cycle given here is also the value a broken one is reset to: 0.0 for 2001 becomes 5.0.
    // Industry 2999 is left out on purpose, so no replacement exists for it.
    limits.industryCycle = {{2001, 5.0f}, {2002, 7.0f}};
    limits.trainMaxLevel = {{1, 20}};
    limits.mouseMaxLevel = 30;
    limits.adTrainCountMax = 3;
    limits.nameMaxBytes = 64;
    return limits;
}

// One bad save and the repair it must lead to. The save is given as JSON text, so each value
// passes through the codec as it would from disk.
struct RangeCase {
    const char* what;
    std::string save;
    // Starts at the path of the value, since the loop puts the fixed log prefix before it. It may
    // stop early where the printed number is of no interest, as for the money case.
    const char* logged;  // the located line
    std::function<bool(const mg::PlayerData&)> repaired;
};

TEST(SaveSanitizer, OutOfRangeValuesAreRepairedWithTheirPlace) {
    // %L marks the place of the level. Asking for "500" yields a mouse 1000 with "Level":500 and
    // the other fields unchanged.
    const std::string mouse = R"("MouseList":{"1000":{"Id":1000,"Level":%L,"Star":3}})";
    auto withMouse = [&](const std::string& level) {
        std::string m = mouse;
        m.replace(m.find("%L"), 2, level);
        return "{" + m + "}";
    };
    // Most numbers are pulled to the nearest limit: level 999 becomes 10 and -3 becomes 0. Others
    // get a neutral value: day 367 becomes -1, and an unreadable stamp or an oversized name
    // becomes null. Some depend on other data: mouseUid 5 becomes 1001, one above the highest
    // mouse Id, and an industry without a known cycle is locked instead of given one.
    const std::vector<RangeCase> cases = {
        {"money far below zero", R"({"Package":{"10001":{"num":-1e308}}})", "Package.10001.num：",
         [](const mg::PlayerData& p) { return p.Package.Find(10001)->num == 0.0; }},
        {"negative soldiers", R"({"Soldiers":{"1001":{"Num":-5,"BattleNum":-1}}})", "Soldiers.1001.Num：-5 → 0",
         [](const mg::PlayerData& p) { return p.Soldiers.Find(1001)->Num == 0 && p.Soldiers.Find(1001)->BattleNum == 0; }},
        {"industry beyond its top level", R"({"IndustryList":{"2001":{"level":999,"Cycle":5.0}}})",
         "IndustryList.2001.level：999 → 10",
         [](const mg::PlayerData& p) { return p.IndustryList.Find(2001)->level == 10; }},
        {"industry below level 0", R"({"IndustryList":{"2002":{"level":-3,"Cycle":7.0}}})",
         "IndustryList.2002.level：-3 → 0", [](const mg::PlayerData& p) { return p.IndustryList.Find(2002)->level == 0; }},
        {"full level flag below the top", R"({"IndustryList":{"2002":{"level":1,"Cycle":7.0,"IsFullLevel":true}}})",
         "IndustryList.2002.IsFullLevel：true → false",
         [](const mg::PlayerData& p) { return !p.IndustryList.Find(2002)->IsFullLevel; }},
        {"cycle of no length", R"({"IndustryList":{"2001":{"Cycle":0.0,"isUnlock":true}}})",
         "IndustryList.2001.Cycle：0.0 → 5.0",
         [](const mg::PlayerData& p) { return p.IndustryList.Find(2001)->Cycle == 5.0f; }},
        {"cycle of an industry the tables lack", R"({"IndustryList":{"2999":{"Cycle":-1.0,"isUnlock":true}}})",
         "IndustryList.2999.isUnlock：true → false",
         [](const mg::PlayerData& p) { return !p.IndustryList.Find(2999)->isUnlock; }},
        {"training beyond its top level", R"({"SoldierTrain":{"1":{"Id":1,"Level":50}}})",
         "SoldierTrain.1.Level：50 → 20", [](const mg::PlayerData& p) { return p.SoldierTrain.Find(1)->Level == 20; }},
        {"mouse level 0", withMouse("0"), "MouseList.1000.Level：0 → 1",
         [](const mg::PlayerData& p) { return p.MouseList.Find(1000)->Level == 1; }},
        {"mouse beyond the top level", withMouse("500"), "MouseList.1000.Level：500 → 30",
         [](const mg::PlayerData& p) { return p.MouseList.Find(1000)->Level == 30; }},
        {"next uid already taken", R"({"mouseUid":5,"MouseList":{"1000":{"Id":1000,"Level":1}}})", "mouseUid：5 → 1001",
         [](const mg::PlayerData& p) { return p.mouseUid == 1001; }},
        {"day of the year out of the year", R"({"lastDayOfYear":-99999})", "lastDayOfYear：-99999 → -1",
         [](const mg::PlayerData& p) { return p.lastDayOfYear == -1; }},
        {"day 367", R"({"lastDayOfYear":367})", "lastDayOfYear：367 → -1",
         [](const mg::PlayerData& p) { return p.lastDayOfYear == -1; }},
        {"too many stored video trainings", R"({"MouseADTrainNum":99})", "MouseADTrainNum：99 → 3",
         [](const mg::PlayerData& p) { return p.MouseADTrainNum == 3; }},
        {"negative timer", R"({"goodsTime":-5.0})", "goodsTime：-5.0 → 0.0",
         [](const mg::PlayerData& p) { return p.goodsTime == 0.0f; }},
        {"negative daily counter", R"({"CurrentADValue":-2})", "CurrentADValue：-2 → 0",
         [](const mg::PlayerData& p) { return p.CurrentADValue == 0; }},
        {"name of megabytes", R"({"Name":")" + std::string(1 << 20, 'x') + R"("})", "Name：1048576 bytes → null",
         [](const mg::PlayerData& p) { return !p.Name.has_value(); }},
        {"stamp that does not read", R"({"Time":"yesterday"})", "Time：\"yesterday\" → null",
         [](const mg::PlayerData& p) { return !p.Time.has_value(); }},
        {"stamp that reads only loosely", R"({"Time":"2026-12-30 05:-1:00"})", "Time：",
         [](const mg::PlayerData& p) { return !p.Time.has_value(); }},
    };
    const mg::SaveLimits limits = SmallLimits();
    mg::SaveCodec codec;
    for (const RangeCase& c : cases) {
        mg::PlayerData p;
        // None of the case texts contains this field, so the 4 must survive both the decoding and
        // the repair.
        p.CurrentChapterID = 4;  // stands for the rest of the save
        // A text that does not decode ends the whole test, because the checks below would say
        // nothing about repairs. The later checks let the remaining cases run.
        ASSERT_TRUE(codec.Read(c.save, p).ok) << c.what;
        // A new log for each case, so a line from an earlier one cannot match.
        host::Log log;
        // At least one and not exactly one, because a case may hold several bad values, such as
        // the soldiers with Num -5 and BattleNum -1.
        EXPECT_GE(mg::SaveSanitizer(limits, log).Repair(p), 1) << c.what;
        EXPECT_TRUE(c.repaired(p)) << c.what;
        EXPECT_TRUE(log.Contains(std::string("存档数值已修正 ") + c.logged)) << c.what << ": "
                                                                          << (log.Lines().empty() ? "" : log.Lines()[0].text);
        EXPECT_EQ(p.CurrentChapterID, 4) << c.what;
    }
}

TEST(SaveSanitizer, SoundValuesAreLeftAlone) {
    mg::PlayerData p;
    mg::SaveCodec codec;
    // The values sit right on their limits: day 366, 3 stored trainings, industry level 10 of 10
    // with the full flag set, mouse level 30 of 30, and a next uid just one above the mouse 1000.
    // A check that wrongly excluded its own limit would change one of them.
    ASSERT_TRUE(codec.Read(R"({"Time":"2026-12-30 14:46:25","lastDayOfYear":366,"MouseADTrainNum":3,)"
                           R"("IndustryList":{"2001":{"level":10,"Cycle":5.0,"IsFullLevel":true,"isUnlock":true}},)"
                           R"("MouseList":{"1000":{"Id":1000,"Level":30}},"mouseUid":1001})",
                           p)
                    .ok);
    // Repair changes the player in place, so a copy is needed to compare with.
    const mg::PlayerData before = p;
    host::Log log;
    // The count, the data and the log are checked separately, since a repair could go uncounted or
    // a line could be logged without any change.
    EXPECT_EQ(mg::SaveSanitizer(SmallLimits(), log).Repair(p), 0);
    EXPECT_EQ(p, before);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
