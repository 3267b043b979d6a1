// The 'headless' command: the start sequence without screens (tables, the player online, the
// daily check), N frames of the tick with a fixed time step, then the quit path. Every pop-up
// and tip the rules ask for is a log line; log lines go to stderr and the data folder's log.
#include "app/Commands.h"
#include "app/Game.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace mg::app {

namespace {
constexpr const char* kHeadlessUsage =
    "usage: mousegang headless [--data-dir DIR] [--assets DIR] [--frames N] [--dt S] [--seed N]"
    " [--now \"yyyy-MM-dd HH:mm:ss\"]\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "mousegang headless: %s\n%s", problem.c_str(), kHeadlessUsage);
    return 2;
}
}  // namespace

int RunHeadless(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    int64_t frames = 1;
    float dt = 1.0f / 60.0f;
    GameOptions game;
    game.dataDir = options.dataDir;
    game.assetsDir = options.assetsDir;
    game.seed = options.seed;
    if (auto v = TakeOption(args, "--frames", error)) {
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), frames);
        if (ec != std::errc() || p != v->data() + v->size() || frames < 0) return Usage("--frames needs a whole number, got '" + *v + "'");
    }
    if (auto v = TakeOption(args, "--dt", error)) {
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), dt);
        if (ec != std::errc() || p != v->data() + v->size() || !std::isfinite(dt) || dt < 0.0f) {
            return Usage("--dt needs a number of seconds, got '" + *v + "'");
        }
    }
    if (auto v = TakeOption(args, "--now", error)) {
        game.fixedNow = host::DateTime::Parse(*v);
        if (!game.fixedNow) return Usage("--now needs \"yyyy-MM-dd HH:mm:ss\", got '" + *v + "'");
    }
    if (!error.empty()) return Usage(error);
    if (!args.empty()) return Usage("unknown argument '" + args[0] + "'");

    const std::unique_ptr<Game> session = OpenSession(game, "mousegang headless");
    if (!session) return 1;
    session->Start();
    for (int64_t frame = 0; frame < frames; ++frame) session->Frame(dt);
    session->Quit();
    if (!session->QuitSaved()) {
        std::fputs("mousegang headless: the save could not be written (the log says why)\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace mg::app
