// The save file on disk: crash-safe writes with a backup, and recovery from a damaged save
// that keeps every damaged file.
#include "state/SaveFile.h"

#include "LateGamePlayer.h"
#include "StateTestSupport.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Outcome = mg::SaveReadResult::Outcome;

// The base class supplies Folder(), and the test framework builds a new fixture object for each
// test, so log lines from one test cannot satisfy another. Within a single test the log keeps
// growing, even across several SaveFile objects that share it.
class SaveFileTest : public mgtest::TempFolderTest {
protected:
    // Replaces the whole content of the file. The temporary stream is destroyed at the end of the
    // statement, so the bytes are flushed and closed before a SaveFile looks at them. Binary mode
    // keeps them exact for the comparisons with Text.
    static void Put(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A file that cannot be read yields a marker string, so a comparison fails with readable
    // output instead of an exception.
    static std::string Text(const fs::path& path) { return host::ReadTextFile(path).value_or("<missing>"); }
    // Directory iteration has no defined order, hence the sort. Comparing against a full list also
    // proves that no temporary or extra file was left behind.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Relies on a new PlayerData already holding Package entry 10001, because the result of Find
    // is used without a check. The amount serves as a fingerprint that tells one save from
    // another.
    mg::PlayerData PlayerWithMoney(double money) const {
        mg::PlayerData p(make_);
        p.Package.Find(10001)->num = money;
        return p;
    }

    mgtest::FakeRecordFactory make_;
    // This moment appears in the names of files set aside as 20261230-144625. As the clock stands
    // still, two files set aside in one test compete for the same name.
    host::FixedClock clock_{host::DateTime::FromCivil(2026, 12, 30, 14, 46, 25)};
    host::Log log_;
};

TEST_F(SaveFileTest, NoSaveMeansAFirstStart) {
    mg::SaveFile save(Folder(), clock_, log_);
    const mg::SaveReadResult r = save.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::NoSave);
    EXPECT_FALSE(r.player.has_value());
    // A first start has nothing to tell the player, so the message stays empty while the log still
    // gets the full path that was looked for.
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(log_.Contains((Folder() / "PlayerData.json").string()));
    EXPECT_TRUE(log_.Contains("找不到存档"));
}

TEST_F(SaveFileTest, WritesAndReadsBackKeepingThePreviousSave) {
    mg::SaveFile save(Folder(), clock_, log_);
    const mg::PlayerData first = mgtest::MakeLateGamePlayer(make_);
    ASSERT_TRUE(save.Write(first));
    // The first write finds no earlier save, so there is nothing to turn into a backup.
    EXPECT_FALSE(fs::exists(save.BackupPath()));
    const mg::PlayerData second = PlayerWithMoney(42);
    ASSERT_TRUE(save.Write(second));
    EXPECT_EQ(Text(save.Path()), mg::SaveCodec::Write(second));
    EXPECT_EQ(Text(save.BackupPath()), mg::SaveCodec::Write(first));
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"PlayerData.json", "PlayerData.json.bak"}));

    const mg::SaveReadResult r = save.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::Loaded);
    ASSERT_TRUE(r.player.has_value());
    EXPECT_EQ(*r.player, second);
    EXPECT_TRUE(log_.Contains("读取playerdata"));
}

TEST_F(SaveFileTest, DamagedSaveIsSetAsideAndTheBackupRestored) {
    mg::SaveFile save(Folder(), clock_, log_);
    const mg::PlayerData good = PlayerWithMoney(1234);
    ASSERT_TRUE(save.Write(good));
    // This write moves 1234 into the backup. The amount 5678 is then lost with the damaged file,
    // so recovery goes back exactly one save.
    ASSERT_TRUE(save.Write(PlayerWithMoney(5678)));
    // Well-formed JSON with a string where a number belongs, so the damage shows up only in
    // decoding, which can name the exact place in the log.
    const std::string damaged = R"({"Package":{"10001":{"num":"lots"}}})";
    Put(save.Path(), damaged);

    const mg::SaveReadResult r = save.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::RestoredFromBackup);
    ASSERT_TRUE(r.player.has_value());
    EXPECT_EQ(*r.player, good);
    EXPECT_EQ(r.keptAt, Folder() / "PlayerData.json.broken-20261230-144625");
    EXPECT_EQ(Text(r.keptAt), damaged);
    // The backup is back in place, so even a crash before the next save keeps the progress.
    EXPECT_EQ(Text(save.Path()), mg::SaveCodec::Write(good));
    EXPECT_EQ(Text(save.BackupPath()), mg::SaveCodec::Write(good));
    EXPECT_NE(r.message.find("PlayerData.json.broken-20261230-144625"), std::string::npos);
    EXPECT_TRUE(log_.Contains("Package.10001.num: expected a number"));
    EXPECT_TRUE(log_.Contains(r.message));
}

TEST_F(SaveFileTest, DamagedSaveAndBackupAreBothKept) {
    mg::SaveFile save(Folder(), clock_, log_);
    // The text parses as JSON but holds no player, which must count as damage rather than as an
    // empty new game.
    Put(save.Path(), "null");
    // The first 100 bytes of an encoded save, which end before its JSON is closed.
    const std::string halfBackup = mg::SaveCodec::Write(PlayerWithMoney(1)).substr(0, 100);
    Put(save.BackupPath(), halfBackup);
    // An earlier damaged save from the same second is not overwritten.
    Put(Folder() / "PlayerData.json.broken-20261230-144625", "older");

    const mg::SaveReadResult r = save.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::Damaged);
    EXPECT_FALSE(r.player.has_value());
    EXPECT_TRUE(log_.Contains("Player 为空"));
    // The plain name is already taken by "older", so the suffix -2 is added.
    EXPECT_EQ(r.keptAt, Folder() / "PlayerData.json.broken-20261230-144625-2");
    EXPECT_EQ(Text(r.keptAt), "null");
    // The backup's name is built on its own file name, so it does not collide with the other two
    // and needs no number.
    EXPECT_EQ(r.backupKeptAt, Folder() / "PlayerData.json.bak.broken-20261230-144625");
    EXPECT_EQ(Text(r.backupKeptAt), halfBackup);
    EXPECT_EQ(Text(Folder() / "PlayerData.json.broken-20261230-144625"), "older");
    EXPECT_FALSE(fs::exists(save.Path()));
    EXPECT_FALSE(r.message.empty());

    // The new game's saves never touch the kept files.
    ASSERT_TRUE(save.Write(PlayerWithMoney(2)));
    // Two writes are needed here: the first fills the empty save path, and the second also creates
    // a new backup at the path the damaged one had.
    ASSERT_TRUE(save.Write(PlayerWithMoney(3)));
    EXPECT_EQ(Text(r.keptAt), "null");
    EXPECT_EQ(Text(r.backupKeptAt), halfBackup);
}

TEST_F(SaveFileTest, DamagedSaveWithoutBackupStartsOver) {
    mg::SaveFile save(Folder(), clock_, log_);
    Put(save.Path(), "{\"mouseUid\":");
    const mg::SaveReadResult r = save.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::Damaged);
    EXPECT_EQ(Text(r.keptAt), "{\"mouseUid\":");
    // An empty path tells the caller that no backup was set aside.
    EXPECT_TRUE(r.backupKeptAt.empty());
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"PlayerData.json.broken-20261230-144625"}));
}

TEST_F(SaveFileTest, WriteCutOffBeforeTheRenameLeavesTheOldSave) {
    const mg::PlayerData old = PlayerWithMoney(777);
    {
        mg::SaveFile save(Folder(), clock_, log_);
        ASSERT_TRUE(save.Write(old));
    }
    // The process dies after writing half of the temporary file.
    auto cutOff = [&](const fs::path& path, std::string_view content, std::string* error, const char*) {
        // Leaves half the content under a temporary name beside the target, which itself is not
        // touched.
        Put(path.string() + ".tmp-Ab12Cd", std::string(content.substr(0, content.size() / 2)));
        *error = "no space left on device";
        // Returning false makes Write fail, and the text put in error must reach the log as an
        // error line.
        return false;
    };
    mg::SaveFile crashing(Folder(), clock_, log_, cutOff);
    EXPECT_FALSE(crashing.Write(PlayerWithMoney(888)));
    EXPECT_TRUE(log_.Contains("no space left on device"));
    EXPECT_TRUE(log_.Lines().back().isError);

    // A new object with the default writer stands for the next start of the program. It must load
    // 777 and leave no temporary file once Read has returned.
    mg::SaveFile next(Folder(), clock_, log_);
    const mg::SaveReadResult r = next.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::Loaded);
    EXPECT_EQ(*r.player, old);
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"PlayerData.json"}));  // the stray half is gone
}

TEST_F(SaveFileTest, WriteTheDiskRefusesIsReported) {
    // A plain file stands where the save folder should be, so nothing can be created below it. The
    // write must report failure and leave that file as it was.
    Put(Folder() / "not-a-folder", "x");
    mg::SaveFile save(Folder() / "not-a-folder", clock_, log_);
    EXPECT_FALSE(save.Write(PlayerWithMoney(1)));
    EXPECT_TRUE(log_.Contains("存档写入失败"));
    EXPECT_EQ(Text(Folder() / "not-a-folder"), "x");
}

// The new object has neither read nor written "garbage", so it checks the file before making it
// the backup. The check fails, so the backup keeps 10 while the save path receives 20.
TEST_F(SaveFileTest, ADamagedSaveInPlaceDoesNotReplaceTheBackup) {
    mg::SaveFile save(Folder(), clock_, log_);
    const std::string goodBackup = mg::SaveCodec::Write(PlayerWithMoney(10));
    Put(save.BackupPath(), goodBackup);
    Put(save.Path(), "garbage");
    ASSERT_TRUE(save.Write(PlayerWithMoney(20)));
    EXPECT_EQ(Text(save.BackupPath()), goodBackup);
    EXPECT_EQ(Text(save.Path()), mg::SaveCodec::Write(PlayerWithMoney(20)));
}

TEST_F(SaveFileTest, ReadsWithoutTablesToo) {
    mg::SaveFile save(Folder(), clock_, log_);
    Put(save.Path(), R"({"mouseUid":1500})");
    // Without a record factory the save must still decode.
    const mg::SaveReadResult r = save.Read();
    ASSERT_TRUE(r.player.has_value());
    EXPECT_EQ(r.player->mouseUid, 1500);
    // The saved text has no Package, so this amount comes from the defaults of a new player and
    // not from the file.
    EXPECT_EQ(r.player->Package.Find(10004)->num, 3.0);
}

TEST_F(SaveFileTest, MissingSaveWithAGoodBackupLoadsTheBackupAndPutsItInPlace) {
    mg::SaveFile save(Folder(), clock_, log_);
    const std::string backup = mg::SaveCodec::Write(PlayerWithMoney(4321));
    Put(save.BackupPath(), backup);

    const mg::SaveReadResult r = save.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::RestoredFromBackup);
    ASSERT_TRUE(r.player.has_value());
    EXPECT_EQ(r.player->Package.Find(10001)->num, 4321.0);
    // The backup's text now stands at the save path as well, byte for byte.
    EXPECT_EQ(Text(save.Path()), backup);
    EXPECT_NE(r.message.find("找不到存档，已从备份恢复"), std::string::npos);

    // The next save keeps the recovered progress as its backup instead of losing it.
    ASSERT_TRUE(save.Write(PlayerWithMoney(5)));
    EXPECT_EQ(Text(save.BackupPath()), backup);
}

TEST_F(SaveFileTest, MissingSaveWithADamagedBackupSetsItAsideAndStartsOver) {
    mg::SaveFile save(Folder(), clock_, log_);
    Put(save.BackupPath(), "{\"mouseUid\":");
    const mg::SaveReadResult r = save.Read(&make_);
    // The outcome describes the main save, which was absent, so it is NoSave and not Damaged.
    // Unlike on a true first start, the message is filled and names the file set aside.
    EXPECT_EQ(r.outcome, Outcome::NoSave);
    EXPECT_FALSE(r.player.has_value());
    EXPECT_EQ(Text(r.backupKeptAt), "{\"mouseUid\":");
    EXPECT_NE(r.message.find(r.backupKeptAt.filename().string()), std::string::npos);
}

// Recovery copies the damaged save aside and then renames the backup over it: a kill after
// the copy finds the damaged save still in place, and the next start recovers again.
TEST_F(SaveFileTest, RecoveryCutOffAfterTheCopyRecoversOnTheNextStart) {
    const std::string good = mg::SaveCodec::Write(PlayerWithMoney(99));
    Put(Folder() / "PlayerData.json.bak", good);
    Put(Folder() / "PlayerData.json", "garbage");
    // Fails without touching the disk, as if the process had ended before the backup reached the
    // save path.
    auto killedBeforeRename = [](const fs::path&, std::string_view, std::string* error, const char*) {
        *error = "killed";
        return false;
    };
    {
        mg::SaveFile dying(Folder(), clock_, log_, killedBeforeRename);
        const mg::SaveReadResult r = dying.Read(&make_);
        // The player was already decoded from the backup, so the read still succeeds although
        // putting that backup in place failed.
        EXPECT_EQ(r.outcome, Outcome::RestoredFromBackup);
        EXPECT_EQ(Text(r.keptAt), "garbage");
    }
    EXPECT_EQ(Text(Folder() / "PlayerData.json"), "garbage");  // never a moment without a save
    mg::SaveFile next(Folder(), clock_, log_);
    const mg::SaveReadResult r = next.Read(&make_);
    EXPECT_EQ(r.outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(r.player->Package.Find(10001)->num, 99.0);
    EXPECT_EQ(Text(next.Path()), good);
}

// The writer trusts a file it wrote or loaded itself as the next backup; only a file it knows
// nothing of is decoded first, so a hand-damaged save never becomes the backup.
TEST_F(SaveFileTest, OwnWritesBecomeTheBackupWithoutBeingDecoded) {
    mg::SaveFile save(Folder(), clock_, log_);
    ASSERT_TRUE(save.Write(PlayerWithMoney(1)));
    std::string error;
    // Takes ready-made text instead of a player, so the test can follow each text from the save
    // path to the backup one write later.
    ASSERT_TRUE(save.WriteText("{\"mouseUid\":1001}", &error));
    EXPECT_EQ(Text(save.BackupPath()), mg::SaveCodec::Write(PlayerWithMoney(1)));
    ASSERT_TRUE(save.WriteText("{\"mouseUid\":1002}", &error));
    EXPECT_EQ(Text(save.BackupPath()), "{\"mouseUid\":1001}");

    // This object did not write 1002 and knows nothing of the file at the path. "not a save" fails
    // to decode, so the backup stays at 1001 and is not replaced by the bad text.
    mg::SaveFile stranger(Folder(), clock_, log_);
    Put(stranger.Path(), "not a save");
    ASSERT_TRUE(stranger.WriteText("{\"mouseUid\":1003}", &error));
    EXPECT_EQ(Text(stranger.BackupPath()), "{\"mouseUid\":1001}");
}

TEST_F(SaveFileTest, OutOfRangeValuesAreRepairedAndTheRestKept) {
    mg::SaveFile save(Folder(), clock_, log_);
    // -1e308 is a valid number, so decoding succeeds and the range check has to catch it. One bad
    // value costs only itself: num becomes 0 while CurrentLevelID stays 1005.
    Put(save.Path(), R"({"CurrentLevelID":1005,"Package":{"10001":{"id":10001,"num":-1e308}}})");
    const mg::SaveReadResult r = save.Read(&make_);
    // A repaired save still counts as Loaded, so a caller that wants to know about repairs has to
    // look at keptAt and message.
    EXPECT_EQ(r.outcome, Outcome::Loaded);
    EXPECT_EQ(r.player->Package.Find(10001)->num, 0.0);
    EXPECT_EQ(r.player->CurrentLevelID, 1005);
    EXPECT_TRUE(log_.Contains("存档数值已修正 Package.10001.num"));
    // The file as it was stays aside, and the player is told once.
    EXPECT_EQ(Text(r.keptAt), R"({"CurrentLevelID":1005,"Package":{"10001":{"id":10001,"num":-1e308}}})");
    EXPECT_NE(r.message.find("存档中有1处数值超出范围，已修正。原存档保存为 PlayerData.json.broken-"), std::string::npos);
}

}  // namespace
