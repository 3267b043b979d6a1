// The save commands end to end: export and import give back the exported save, a bad text is
// refused with its reason and changes nothing, and the statistics are printed.
#include "AppTestSupport.h"
#include "app/Commands.h"
#include "host/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

using mg::app::test::Fresh;
using mg::app::test::ReadAll;

namespace {

// Runs the program's commands through Main with argument lists, as a shell would, and judges them
// by exit code, files and standard output. Headless first plays a short session into a folder from
// Fresh, because export, import and stats work on the save that such a run leaves there. The clock
// is passed in by each test, so a second call with a later time continues the same save at a known
// moment.
int Headless(const fs::path& data, const char* now, const char* frames = "10") {
    return mg::app::Main({"headless", "--data-dir", data.string(), "--frames", frames, "--dt", "1", "--seed", "1",
                          "--now", now});
}

// Runs `args`, returning the exit code and what went to standard output.
std::pair<int, std::string> Captured(std::vector<std::string> args) {
    testing::internal::CaptureStdout();
    const int code = mg::app::Main(std::move(args));
    // Text still held in the C library's buffer is pushed out while the capture is on, so that it
    // counts as this command's output.
    std::fflush(stdout);
    return {code, testing::internal::GetCapturedStdout()};
}

}  // namespace

TEST(SaveCommands, ExportThenImportBringsTheExportedSaveBack) {
    const fs::path data = Fresh("export_import");
    ASSERT_EQ(Headless(data, "2026-03-14 09:30:00"), 0);
    const std::string exported = ReadAll(data / "PlayerData.json");
    const fs::path text = Fresh("export_import_text.txt");
    ASSERT_EQ(mg::app::Main({"export", "--data-dir", data.string(), "--out", text.string()}), 0);
    // A search that may start only at position 0 finds the text there or not at all, so 0 means
    // the export begins with this mark.
    EXPECT_EQ(ReadAll(text).rfind("MGSAVE-1-", 0), 0u);

    ASSERT_EQ(Headless(data, "2026-03-14 10:30:00"), 0);  // the game moves on
    // Without a real difference here, an import that did nothing would pass the comparison below.
    ASSERT_NE(ReadAll(data / "PlayerData.json"), exported);
    ASSERT_EQ(mg::app::Main({"import", "--data-dir", data.string(), text.string()}), 0);
    EXPECT_EQ(ReadAll(data / "PlayerData.json"), exported);
    int copies = 0;
    // Counts the files directly in the data folder with ".import-" in their name; one import
    // leaves exactly one.
    for (const auto& e : fs::directory_iterator(data)) copies += e.path().filename().string().find(".import-") != std::string::npos;
    EXPECT_EQ(copies, 1);
    fs::remove_all(data);
    fs::remove(text);
}

TEST(SaveCommands, ABadTextIsRefusedAndTheSaveStays) {
    const fs::path data = Fresh("import_bad");
    ASSERT_EQ(Headless(data, "2026-03-14 09:30:00"), 0);
    const fs::path text = Fresh("import_bad_text.txt");
    ASSERT_EQ(mg::app::Main({"export", "--data-dir", data.string(), "--out", text.string()}), 0);
    std::string cut = ReadAll(text);
    // The first half keeps the opening mark but loses the end, so the refusal has to come from the
    // missing rest and not from an unknown format.
    host::WriteFileAtomic(text, cut.substr(0, cut.size() / 2));
    const std::string before = ReadAll(data / "PlayerData.json");
    EXPECT_EQ(mg::app::Main({"import", "--data-dir", data.string(), text.string()}), 1);
    EXPECT_EQ(ReadAll(data / "PlayerData.json"), before);
    EXPECT_NE(ReadAll(data / "mousegang.log").find("导入失败：文本不完整"), std::string::npos);
    // Leaving out the text file is a wrong command line and gives 2, while a command that was
    // understood but failed gives 1, as above and for the missing data folder below.
    EXPECT_EQ(mg::app::Main({"import", "--data-dir", data.string()}), 2);
    EXPECT_EQ(mg::app::Main({"export", "--data-dir", (data / "none").string(), "--out", text.string()}), 1);
    fs::remove_all(data);
    fs::remove(text);
}

TEST(SaveCommands, StatsArePrintedAndKeptAcrossRuns) {
    const fs::path data = Fresh("stats");
    ASSERT_EQ(Headless(data, "2026-03-14 09:30:00", "90"), 0);
    ASSERT_EQ(Headless(data, "2026-03-15 09:30:00", "30"), 0);
    const auto [code, out] = Captured({"stats", "--data-dir", data.string()});
    EXPECT_EQ(code, 0);
    // 90 and 30 frames of one second make 120 s, shown as two minutes; the runs fall on two dates,
    // hence two days. Either figure would be smaller if the second run had started its count
    // afresh.
    EXPECT_NE(out.find("游戏时间：0小时02分00秒"), std::string::npos) << out;
    EXPECT_NE(out.find("游戏天数：2"), std::string::npos) << out;
    EXPECT_NE(out.find("累计金币："), std::string::npos) << out;
    fs::remove_all(data);
}
