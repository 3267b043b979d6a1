// Export and import texts: a round trip gives the same player and statistics; a text that was
// changed, cut short, of an unknown or a newer format is refused with its reason and leaves
// every file as it was.
#include "state/SaveTransfer.h"

#include "LateGamePlayer.h"
#include "StateTestSupport.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Log.h"
#include "state/SaveFile.h"
#include "state/StatsFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder from the base class, a clock that stands still and a fresh log.
// The tests build an export text, import it through a save file and a statistics file in that
// folder, then judge the result by what lies on disk.
class SaveTransferTest : public mgtest::TempFolderTest {
protected:
    // Maps each file name to its content, so comparing two results shows a file that was added,
    // removed or rewritten. A file that can't be read still appears, with empty text.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(Folder())) {
            files[e.path().filename().string()] = host::ReadTextFile(e.path()).value_or("");
        }
        return files;
    }
    // An export text of `version` whose checksum fits: what a newer game would write.
    static std::string Signed(const std::string& body) {
        // Eight hex digits and the terminating zero. The checksum covers the body alone, without
        // the "MGSAVE-" prefix, and %08x keeps leading zeros so its length never varies. The body
        // carries its own version as its first character.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08x",
                      static_cast<unsigned>(crc32(0L, reinterpret_cast<const Bytef*>(body.data()),
                                                  static_cast<uInt>(body.size()))));
        return "MGSAVE-" + body + "-" + crc;
    }

    mgtest::FakeRecordFactory make_;
    // The stopped clock makes the name of a kept copy predictable: its suffix is 20261230-144625.
    host::FixedClock clock_{host::DateTime::FromCivil(2026, 12, 30, 14, 46, 25)};
    host::Log log_;
};

// The fields set here differ from a default GameStats, so statistics lost on the way would fail
// the comparison.
mg::GameStats SomeStats() {
    mg::GameStats s;
    s.playSeconds = 3723.5;
    s.AddMoney(mg::MoneySource::Industry, 1200);
    s.AddMoney(mg::MoneySource::Trade, 300);
    s.fightsWon = 7;
    s.drawsByQuality.Set(2, 11);
    s.PlayedOn("2026-12-30");
    return s;
}

TEST_F(SaveTransferTest, ExportThenImportGivesTheSameState) {
    const mg::PlayerData player = mgtest::MakeLateGamePlayer(make_);
    const std::string text = mg::SaveTransfer::Export({mg::SaveCodec::Write(player), mg::StatsFile::Encode(SomeStats())});
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_LT(text.size(), mg::SaveCodec::Write(player).size());  // compressed, even after Base64

    mg::SaveFile save(Folder(), clock_, log_);
    mg::StatsFile stats(Folder(), clock_, log_);
    ASSERT_TRUE(save.Write(mg::PlayerData(make_)));  // the save the import replaces
    // Read before the import, because afterwards the same path holds the new save.
    const std::string replaced = host::ReadTextFile(save.Path()).value();
    // The added line break stands for one picked up while pasting; the import has to ignore it.
    const mg::SaveTransfer::ImportResult r = mg::SaveTransfer::Import(text + "\r\n", save, stats, &make_);
    ASSERT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.keptAt, Folder() / "PlayerData.json.import-20261230-144625");
    EXPECT_EQ(host::ReadTextFile(r.keptAt), replaced);

    // A new SaveFile reads the player back, so the result comes from the disk and not from the
    // object that took part in the import.
    const mg::SaveReadResult back = mg::SaveFile(Folder(), clock_, log_).Read(&make_);
    ASSERT_TRUE(back.player.has_value());
    EXPECT_EQ(*back.player, player);
    EXPECT_EQ(stats.Read(), SomeStats());
}

TEST_F(SaveTransferTest, BadTextsAreRefusedWithTheirReasonAndChangeNothing) {
    const std::string good = mg::SaveTransfer::Export({mg::SaveCodec::Write(mg::PlayerData(make_)), ""});
    std::string changed = good;
    // One letter is swapped for another from the Base64 alphabet, so the length and the character
    // set stay valid. Choosing B when an A is already there guarantees a real change.
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'A' ? 'B' : 'A';
    // The 7 skips "MGSAVE-", and the last dash is the one before the checksum. In
    // "MGSAVE-1-20-QUJD-0123abcd" that dash is at 16, so 16 - 7 = 9 characters remain:
    // "1-20-QUJD".
    const std::string body = good.substr(7, good.rfind('-') - 7);  // "1-<size>-<base64>"
    // Exported the regular way, so its wrapping is sound and only reading the save itself can
    // fail, on an array where an object belongs.
    const std::string notASave = mg::SaveTransfer::Export({R"({"Package":[]})", ""});
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Altered bodies go through Signed again; otherwise the checksum would refuse them before the
    // version or the size is looked at. For the false size, the search from index 2 passes the
    // dash after the version: in "1-20-QUJD" it finds 4, and the data starts at 5.
    const std::vector<Case> cases = {
        {"a changed byte", changed, "校验和不符"},
        {"cut off in the middle", good.substr(0, good.size() / 2), "缺少校验和"},
        {"cut off in the checksum", good.substr(0, good.size() - 3), "缺少校验和"},
        {"cut off before the data", good.substr(0, 9), "缺少校验和"},
        {"a newer format", Signed("2" + body.substr(1)), "更新版本"},
        {"an unknown format", Signed("0" + body.substr(1)), "未知的格式版本 0"},
        {"no version", "MGSAVE-x", "缺少格式版本"},
        {"not an export at all", R"({"mouseUid":1})", "不是斗鼠帮的存档导出文本"},
        {"an empty paste", "", "不是斗鼠帮的存档导出文本"},
        {"a size that lies", Signed("1-99-" + body.substr(body.find('-', 2) + 1)), "无法解压"},
        {"a save the reader refuses", notASave, "存档内容无法读取：Package: expected an object"},
    };
    mg::SaveFile save(Folder(), clock_, log_);
    mg::StatsFile stats(Folder(), clock_, log_);
    // Both files exist beforehand and the save differs from the one in the good text, so an
    // overwrite by a refused import would show.
    ASSERT_TRUE(save.Write(mgtest::MakeLateGamePlayer(make_)));
    ASSERT_TRUE(stats.Write(SomeStats()));
    const auto before = Files();
    for (const Case& c : cases) {
        const mg::SaveTransfer::ImportResult r = mg::SaveTransfer::Import(c.text, save, stats, &make_);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
        // Compared after every text, so stray extra files count as a change too.
        EXPECT_EQ(Files(), before) << c.what;
    }
}

TEST_F(SaveTransferTest, ImportingIntoAnEmptyFolderKeepsNoCopy) {
    mg::SaveFile save(Folder(), clock_, log_);
    mg::StatsFile stats(Folder(), clock_, log_);
    const std::string text = mg::SaveTransfer::Export({mg::SaveCodec::Write(mg::PlayerData(make_)), ""});
    const mg::SaveTransfer::ImportResult r = mg::SaveTransfer::Import(text, save, stats, &make_);
    ASSERT_TRUE(r.ok) << r.reason;
    // With no earlier save there is nothing to keep, and the path stays empty.
    EXPECT_TRUE(r.keptAt.empty());
    EXPECT_TRUE(fs::exists(save.Path()));
    EXPECT_FALSE(fs::exists(stats.Path()));  // the text held no statistics
}

}  // namespace
