// The 'screenshot' command: builds the first screen without a window, runs N frames at 60 per
// second, optionally clicks buttons by scene path on the way, and writes what the software
// renderer draws to a PNG. It is how a person (or a test) looks at a screen on a machine
// without a display.
#include "app/Commands.h"
#include "app/SceneActions.h"

#include "app/Game.h"
#include "app/SessionScreens.h"
#include "host/Clock.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"

#include <charconv>
#include <cstdio>
#include <exception>

namespace mg::app {

namespace {

// Printed after the problem on every usage error, so it has to be kept in step with the options
// RunScreenshot takes.
constexpr const char* kScreenshotUsage =
    "usage: mousegang screenshot --out FILE.png [--frames N] [--click PATH]... [--now \"yyyy-MM-dd HH:mm:ss\"]\n"
    "                            [--data-dir DIR] [--assets DIR] [--seed N]\n"
    "  --frames N    frames of 1/60 s to run before drawing (default 30)\n"
    "  --click PATH  clicks the button or toggle at this scene path after the first frame\n"
    "                (for example UGUI/Panels/MainPanel/Buttons/Shopbtn); may be repeated\n"
    "  --skip-start  begin at the main panel, past the start screen\n"
    "  --now T       the game's clock stands at T (default: now) and moves only with the frames\n"
    "The screens show the player saved in the data folder (a new player when there is none);\n"
    "nothing is saved.\n";

// Returns 2, the status for a wrong command line, while failures after the arguments are accepted
// return 1.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "mousegang screenshot: %s\n%s", problem.c_str(), kScreenshotUsage);
    return 2;
}

}  // namespace

int RunScreenshot(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    std::optional<std::string> out = TakeOption(args, "--out", error);
    int frames = 30;
    if (auto v = TakeOption(args, "--frames", error)) {
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), frames);
        // The whole value must be consumed, so "12x" is refused although 12 parses; so are 0,
        // negative numbers and numbers too large for an int.
        if (ec != std::errc() || p != v->data() + v->size() || frames < 1) return Usage("--frames needs a whole number of at least 1, got '" + *v + "'");
    }
    std::optional<std::string> now = TakeOption(args, "--now", error);
    const bool skipStart = TakeFlag(args, "--skip-start");
    std::vector<std::string> clicks;
    while (auto v = TakeOption(args, "--click", error)) clicks.push_back(*v);
    // The options share one error string, so a single check after the last of them covers them
    // all, before leftover arguments are judged.
    if (!error.empty()) return Usage(error);
    if (!out) return Usage("--out FILE.png is required");
    if (!args.empty()) return Usage("unknown argument '" + args[0] + "'");

    GameOptions gameOptions;
    gameOptions.dataDir = options.dataDir;
    gameOptions.assetsDir = options.assetsDir;
    gameOptions.seed = options.seed;
    // The clock is fixed even without --now: it starts at the present time and then moves only as
    // frames run.
    gameOptions.fixedNow = host::SystemClock().Now();
    if (now) {
        gameOptions.fixedNow = host::DateTime::Parse(*now);
        if (!gameOptions.fixedNow) return Usage("--now needs \"yyyy-MM-dd HH:mm:ss\", got '" + *now + "'");
    }
    // The screens show the player of the data folder, as `script` does; nothing is saved.
    const std::unique_ptr<Game> session = OpenSession(gameOptions, "mousegang screenshot");
    if (!session) return 1;
    try {
        // The order of these locals matters: the screens hold on to the assets, the audio device
        // and the session, and being declared last they are destroyed first.
        host::SdlLibraries sdl(false);
        host::Assets assets(options.assetsDir);
        host::SilentAudioDevice silence;
        // This output is shared by all audio sources and points at a local object, so each way out
        // below sets it back to null.
        host::AudioSource::SetOutput(&silence);
        SessionScreens screens(*session, assets, silence);
        screens.Start(skipStart ? GameScreens::Begin::AtMainPanel : GameScreens::Begin::AtStartScreen);
        const float dt = 1.0f / 60.0f;
        // One step of the run: the session advances first, then the screens, both by the same 1/60
        // s.
        const auto frame = [&] {
            session->Frame(dt);
            screens.Screens().Update(dt);
        };
        // The first frame runs before any click. The clicks then follow one another with no frame
        // between them, so a control that needs another frame to appear cannot be clicked here.
        frame();
        for (const std::string& path : clicks) {
            if (!ClickNode(screens.Scene(), path)) {
                // One failed click ends the command with 1 and no PNG is written, since the
                // picture would not show the state that was asked for.
                std::fprintf(stderr, "mousegang screenshot: nothing to click at '%s'\n", path.c_str());
                host::AudioSource::SetOutput(nullptr);
                return 1;
            }
        }
        // Starts at 1 because the first frame has already run: the default of 30 leaves 29 to run
        // after the clicks.
        for (int i = 1; i < frames; ++i) frame();

        DrawToPng(screens.Scene(), assets, *out);
        host::AudioSource::SetOutput(nullptr);
        const host::Vec2 design = screens.Scene().DesignSize();
        std::printf("wrote %s (%dx%d, %d frames)\n", out->c_str(), int(design.x), int(design.y), frames);
        return 0;
    } catch (const std::exception& e) {
        // Whatever the setup, the frames or the drawing throw ends up here, such as a missing font
        // or a PNG that cannot be written.
        host::AudioSource::SetOutput(nullptr);
        std::fprintf(stderr, "mousegang screenshot: %s\n", e.what());
        return 1;
    }
}

}  // namespace mg::app
