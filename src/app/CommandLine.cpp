// Option parsing shared by every subcommand, and the dispatch to them.
#include "app/Commands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#ifndef MG_DEFAULT_ASSETS
// The build may define this; the fallback is relative, so it depends on the working directory.
#define MG_DEFAULT_ASSETS "assets"
#endif

namespace mg::app {

// Removes the first occurrence only; a repeated flag stays in `args`, where a command that rejects
// leftovers will report it.
bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}

// Accepts both "--seed 5" and "--seed=5". The first match is taken and a repeat stays in `args`.
// `error` is written only when the value is missing and never cleared, so one string can serve
// several calls and be checked once at the end.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                args.erase(args.begin() + static_cast<long>(i));
                return std::nullopt;
            }
            // The next argument is the value whatever it starts with, which lets "--out -" name
            // standard output.
            std::string value = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            return value;
        }
        const std::string prefix = name + "=";
        // Matching at position 0 with the equals sign included keeps "--seeds=5" from passing as
        // "--seed". "--seed=" yields an empty value, not an absent option.
        if (args[i].rfind(prefix, 0) == 0) {
            std::string value = args[i].substr(prefix.size());
            args.erase(args.begin() + static_cast<long>(i));
            return value;
        }
    }
    return std::nullopt;
}

std::string ParseCommonOptions(std::vector<std::string>& args, CommonOptions& out) {
    std::string error;
    if (auto v = TakeOption(args, "--data-dir", error)) out.dataDir = *v;
    if (auto v = TakeOption(args, "--assets", error)) out.assetsDir = *v;
    if (auto v = TakeOption(args, "--seed", error)) {
        uint64_t seed = 0;
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
        // The whole text must be consumed: "12x" stops at the x, while "-1", an empty value and a
        // number beyond 64 bits fail in from_chars itself.
        if (ec != std::errc() || p != v->data() + v->size()) return "--seed needs a whole number, got '" + *v + "'";
        out.seed = seed;
    }
    // Filled in last, so an explicit --assets wins over the default.
    if (out.assetsDir.empty()) out.assetsDir = MG_DEFAULT_ASSETS;
    return error;
}

// Goes to stdout when help is asked for and to stderr after a usage error.
static const char* kUsage =
    "usage: mousegang [COMMAND] [--data-dir DIR] [--assets DIR] [--seed N] [OPTIONS]\n"
    "commands:\n"
    "  (none)       play the game in a window\n"
    "  validate     load every table and check what the rules rely on\n"
    "  headless     --frames N --dt S [--now \"yyyy-MM-dd HH:mm:ss\"]: start, run N frames, quit,\n"
    "               without a window (--now: a fixed clock moved only by the frames)\n"
    "  fight        --level ID | --offer INDEX: one battle on the current save\n"
    "  screenshot   --out FILE.png [--frames N]: draw the first screen to a PNG\n"
    "  script       FILE [--now \"yyyy-MM-dd HH:mm:ss\"]: play a script of actions without a window\n"
    "  gallery      --out DIR: draw every sprite of every sheet onto labelled PNG contact sheets\n"
    "  export       --out FILE: the save as one text to paste elsewhere (\"-\": standard output)\n"
    "  import       FILE: replace the save with an exported text, after checking all of it\n"
    "  stats        print the statistics: time played, money by source, fights, draws, ...\n"
    "  bot          --minutes M [--out DIR] [--offline-every MIN:HOURS]: the player bot plays by taps\n"
    "               and writes timeline.csv, chart.png, summary.json and summary.txt (default bot-out)\n";

// Expects `args` without the program name. The command counts only as the first argument: in
// "--seed 5 fight" the command is empty, so play is chosen and "fight" is left in its arguments.
// Returns 0 for help, 2 for a usage error, otherwise the result of the chosen command.
int Main(std::vector<std::string> args) {
    std::string command;
    if (!args.empty() && !args[0].empty() && args[0][0] != '-') {
        command = args[0];
        args.erase(args.begin());
    }
    // The command is already removed here, so "fight --help" also ends up in this branch and
    // prints the general usage.
    if (command == "help" || (!args.empty() && (args[0] == "--help" || args[0] == "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    CommonOptions options;
    // Taking the shared options out before the dispatch leaves each command only its own
    // arguments, so it can treat what remains after its own parsing as unknown.
    if (const std::string error = ParseCommonOptions(args, options); !error.empty()) {
        std::fprintf(stderr, "mousegang: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (command.empty() || command == "play") return RunPlay(options, args);
    if (command == "validate") return RunValidate(options, args);
    if (command == "headless") return RunHeadless(options, args);
    if (command == "fight") return RunFight(options, args);
    if (command == "screenshot") return RunScreenshot(options, args);
    if (command == "script") return RunScript(options, args);
    if (command == "gallery") return RunGallery(options, args);
    if (command == "export") return RunExport(options, args);
    if (command == "import") return RunImport(options, args);
    if (command == "stats") return RunStats(options, args);
    if (command == "bot") return RunBot(options, args);
    std::fprintf(stderr, "mousegang: unknown command '%s'\n%s", command.c_str(), kUsage);
    return 2;
}

}  // namespace mg::app
