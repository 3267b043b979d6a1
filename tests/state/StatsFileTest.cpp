// The statistics file beside the save: it survives a restart, a damaged one is set aside like
// a damaged save, and money is counted by where it came from.
#include "state/StatsFile.h"

#include "StateTestSupport.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// The tests write, damage and reread statistics in a folder of their own. The stopped clock fixes
// the name a damaged file is moved to, and the log keeps the lines that the tests check.
class StatsFileTest : public mgtest::TempFolderTest {
protected:
    host::FixedClock clock_{host::DateTime::FromCivil(2026, 12, 30, 14, 46, 25)};
    host::Log log_;
};

TEST(GameStats, MoneyIsCountedBySourceAndDaysOnce) {
    mg::GameStats s;
    s.AddMoney(mg::MoneySource::Industry, 10);
    s.AddMoney(mg::MoneySource::Offline, 20);
    s.AddMoney(mg::MoneySource::Trade, 30);
    s.AddMoney(mg::MoneySource::Rewards, 40);
    s.AddMoney(mg::MoneySource::Rewards, -500);  // a cost paid with a negative grant is no income
    // 10 + 20 + 30 + 40 = 100; the -500 changes neither the total nor the rewards.
    EXPECT_EQ(s.moneyTotal, 100.0);
    EXPECT_EQ(s.moneyIndustry, 10.0);
    EXPECT_EQ(s.moneyOffline, 20.0);
    EXPECT_EQ(s.moneyTrade, 30.0);
    EXPECT_EQ(s.moneyRewards, 40.0);
    s.PlayedOn("2026-12-30");
    s.PlayedOn("2026-12-30");
    s.PlayedOn("2026-12-31");
    // The repeated date adds nothing, so three calls give two days.
    EXPECT_EQ(s.daysPlayed, 2);
}

TEST_F(StatsFileTest, SurvivesARestart) {
    mg::GameStats s;
    s.playSeconds = 61.5;
    s.fightsLost = 2;
    s.drawsByQuality.Set(3, 4);
    // Writing and reading use separate objects, so the values can only come from the file.
    ASSERT_TRUE(mg::StatsFile(Folder(), clock_, log_).Write(s));
    EXPECT_EQ(mg::StatsFile(Folder(), clock_, log_).Read(), s);
}

TEST_F(StatsFileTest, NoFileMeansEmptyStatistics) {
    EXPECT_EQ(mg::StatsFile(Folder(), clock_, log_).Read(), mg::GameStats{});
    // A missing file is a normal first start, not damage, so nothing is logged.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(StatsFileTest, DamagedFileIsSetAsideAndTheBackupUsed) {
    mg::StatsFile file(Folder(), clock_, log_);
    mg::GameStats first;
    first.fightsWon = 1;
    ASSERT_TRUE(file.Write(first));
    mg::GameStats second;
    second.fightsWon = 2;
    ASSERT_TRUE(file.Write(second));  // the first becomes the backup
    // Valid JSON with a wrong type, so the field check has to catch it. The temporary stream
    // closes at the end of the statement, which puts the text on disk before Read.
    std::ofstream(file.Path()) << R"({"fightsWon":"many"})";

    EXPECT_EQ(file.Read().fightsWon, 1);
    EXPECT_EQ(host::ReadTextFile(Folder() / "stats.json.broken-20261230-144625"), R"({"fightsWon":"many"})");
    EXPECT_TRUE(log_.Contains("统计数据损坏：fightsWon: expected an integer"));
}

TEST_F(StatsFileTest, DamagedFileWithoutBackupGivesEmptyStatistics) {
    mg::StatsFile file(Folder(), clock_, log_);
    // Nothing was written through the object before, so there is no backup to fall back on.
    std::ofstream(file.Path()) << "{";
    EXPECT_EQ(file.Read(), mg::GameStats{});
    EXPECT_TRUE(fs::exists(Folder() / "stats.json.broken-20261230-144625"));
    EXPECT_FALSE(fs::exists(file.Path()));
}

}  // namespace
