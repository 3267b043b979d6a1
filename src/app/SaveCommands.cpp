// The save commands: 'export --out F' writes the save (with the statistics) as one text a
// player can paste elsewhere, 'import F' replaces the save with such a text after checking all
// of it, and 'stats' prints the statistics. F may be "-" for standard output or input.
#include "app/Commands.h"
#include "app/Game.h"
#include "features/StatsReport.h"
#include "host/Files.h"
#include "state/SaveTransfer.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

namespace mg::app {

namespace {

// The same options serve all three commands. Fields not set here keep the defaults of GameOptions.
GameOptions SessionOptions(const CommonOptions& options) {
    GameOptions game;
    game.dataDir = options.dataDir;
    game.assetsDir = options.assetsDir;
    game.seed = options.seed;
    game.logToStderr = false;  // the command prints what matters; the log file has the rest
    return game;
}

// Prints one line to stderr and returns the exit status, so a caller can report and leave in a
// single return. Status 2 marks a wrong command line, the default 1 a command that was understood
// but failed.
int Fail(const char* command, const std::string& problem, int code = 1) {
    std::fprintf(stderr, "mousegang %s: %s\n", command, problem.c_str());
    return code;
}

}  // namespace

int RunExport(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    // TakeOption reports a problem through error, which is tested before the missing option so
    // that its own message wins over the general usage line.
    const std::optional<std::string> out = TakeOption(args, "--out", error);
    if (!error.empty()) return Fail("export", error, 2);
    if (!out) return Fail("export", "usage: mousegang export --out FILE (\"-\" for standard output)", 2);
    // What is still in args after --out has been taken is something this command does not know.
    if (!args.empty()) return Fail("export", "unknown argument '" + args[0] + "'", 2);
    const std::unique_ptr<Game> session = OpenSession(SessionOptions(options), "mousegang export");
    if (!session) return 1;
    MainManager& main = session->Main();
    // A false Read is reported as no save, with the folder that was searched, and nothing is
    // written.
    if (!main.Read()) return Fail("export", "there is no save to export in " + session->DataFolder().string());
    const std::string text = main.ExportSave();
    if (*out == "-") {
        // Written by length rather than as a C string, followed by the same newline the file form
        // gets below.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
        return 0;
    }
    if (!host::WriteFileAtomic(*out, text + "\n", &error)) return Fail("export", error);
    return 0;
}

int RunImport(const CommonOptions& options, std::vector<std::string> args) {
    if (args.size() != 1) return Fail("import", "usage: mousegang import FILE (\"-\" for standard input)", 2);
    std::optional<std::string> text;
    if (args[0] == "-") {
        // Standard input always yields a text, even an empty one, so only a named file can fail
        // the check below; empty input goes on to ImportSave.
        text = std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        text = host::ReadTextFile(args[0]);
    }
    if (!text) return Fail("import", "cannot read " + args[0]);
    // The session is opened only once the text is in hand, so an unreadable file ends the command
    // before the data folder is touched.
    const std::unique_ptr<Game> session = OpenSession(SessionOptions(options), "mousegang import");
    if (!session) return 1;
    MainManager& main = session->Main();
    const SaveTransfer::ImportResult result = main.ImportSave(*text);
    // A refused import tells the player that the save was left unchanged.
    if (!result.ok) return Fail("import", result.reason + "（存档未改动）");
    std::string done = "存档已导入";
    if (!result.keptAt.empty()) done += "，原存档保存为 " + result.keptAt.filename().string();
    // The reason can also accompany a success; it is then added to the done message as a remark,
    // after the name under which the old save was kept, if there is one.
    if (!result.reason.empty()) done += "；" + result.reason;
    std::printf("%s\n", done.c_str());
    return 0;
}

int RunStats(const CommonOptions& options, std::vector<std::string> args) {
    if (!args.empty()) return Fail("stats", "unknown argument '" + args[0] + "'", 2);
    const std::unique_ptr<Game> session = OpenSession(SessionOptions(options), "mousegang stats");
    if (!session) return 1;
    const GameStats stats = session->Main().StatsStore().Read();
    for (const StatsRow& row : StatsReport::Rows(stats)) std::printf("%s：%s\n", row.label.c_str(), row.value.c_str());
    return 0;
}

}  // namespace mg::app
