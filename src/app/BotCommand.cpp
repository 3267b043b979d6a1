// The 'bot' command: the player bot plays a new game (or the save in --data-dir) by taps on
// the screens, headless, and writes what happened (see BotRun.h).
#include "app/BotRun.h"
#include "app/Commands.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace mg::app {

namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "mousegang bot: %s\nusage: mousegang bot --minutes M [--seed N] [--out DIR] [--offline-every MIN:HOURS] "
                 "[--now \"yyyy-MM-dd HH:mm:ss\"] [--trace] [--data-dir DIR] [--assets DIR]\n",
                 problem.c_str());
    return 2;
}

bool ReadPositive(const std::string& text, double& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

}  // namespace

int RunBot(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    BotOptions bot;
    bot.game.dataDir = options.dataDir;
    bot.game.assetsDir = options.assetsDir;
    // The same seed and start give the same run.
    bot.game.seed = options.seed.value_or(1);
    bot.game.fixedNow = host::DateTime::Parse("2026-03-14 09:00:00");
    bot.game.logToStderr = false;
    const auto minutes = TakeOption(args, "--minutes", error);
    const auto out = TakeOption(args, "--out", error);
    const auto offline = TakeOption(args, "--offline-every", error);
    const auto now = TakeOption(args, "--now", error);
    if (TakeFlag(args, "--trace")) bot.trace = stdout;
    if (!error.empty()) return Usage(error);
    if (!args.empty()) return Usage("unknown argument '" + args[0] + "'");
    if (!minutes) return Usage("how long? give --minutes M");
    if (!ReadPositive(*minutes, bot.minutes)) return Usage("--minutes needs a number above 0, got '" + *minutes + "'");
    if (out) bot.out = *out;
    if (now) {
        bot.game.fixedNow = host::DateTime::Parse(*now);
        if (!bot.game.fixedNow) return Usage("--now needs \"yyyy-MM-dd HH:mm:ss\", got '" + *now + "'");
    }
    if (offline) {
        const size_t colon = offline->find(':');
        if (colon == std::string::npos || !ReadPositive(offline->substr(0, colon), bot.offlineEveryMinutes) ||
            !ReadPositive(offline->substr(colon + 1), bot.offlineHours)) {
            return Usage("--offline-every needs MIN:HOURS (numbers above 0), got '" + *offline + "'");
        }
    }
    // Never the player's own game: without --data-dir a new game in the output folder. The
    // preferences (privacy consent, sign-in) go with the bot's save, so a run repeats exactly.
    if (bot.game.dataDir.empty()) bot.game.dataDir = bot.out / "data";
    ::setenv("XDG_CONFIG_HOME", (bot.game.dataDir / "prefs").c_str(), 1);
    // The bar redraws itself in place: only on a terminal.
    if (isatty(STDERR_FILENO)) bot.progress = stderr;
    return PlayBot(bot);
}

}  // namespace mg::app
