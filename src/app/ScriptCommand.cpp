// The 'script' command: the game without a window, driven by a script of what a person does
// (see HeadlessScript.h). The session and the screens come up as in the window, on a fixed
// clock that only frames and waits move; the quit path runs at the end of the script. It is
// how end-to-end checks and by-hand checks run on a machine without a display.
#include "app/Commands.h"
#include "framework/guide/GuideManager.h"
#include "app/Game.h"
#include "app/HeadlessScript.h"
#include "app/SceneActions.h"
#include "app/SceneReader.h"

#include "app/SessionScreens.h"
#include "host/Files.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/SdlLibraries.h"
#include "state/SaveCodec.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace mg::app {

namespace {

int Usage(const std::string& problem) {
    std::fprintf(stderr,
                 "mousegang script: %s\nusage: mousegang script FILE [--now \"yyyy-MM-dd HH:mm:ss\"] [--skip-start] [--tutorial] "
                 "[--data-dir DIR] [--assets DIR] [--seed N]\nactions, one a line ('#' starts a comment):\n%s",
                 problem.c_str(), kScriptActions);
    return 2;
}

// A step that cannot be done (nothing to click at the path...), with its line.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptRun {
public:
    ScriptRun(Game& game, SessionScreens& screens, const host::Assets& assets)
        : game_(game), screens_(screens), assets_(assets) {}

    // Runs the steps until the end or a quit; throws StepFailed at a step that cannot be done.
    void Run(const std::vector<ScriptStep>& steps) {
        host::AppLifecycle& life = screens_.Lifecycle();
        for (const ScriptStep& step : steps) {
            // The game itself may end it (a declined privacy policy, a cancelled sign-in).
            if (life.Quitted() || life.QuitRequested()) break;
            Do(step, life);
        }
        life.Quit();
    }

private:
    void Do(const ScriptStep& step, host::AppLifecycle& life) {
        using Kind = ScriptStep::Kind;
        switch (step.kind) {
            case Kind::Frames:
                for (int64_t i = 0; i < step.frames; ++i) {
                    // As in the window: away, time passes but the game does not tick.
                    if (life.Paused() || !life.Focused()) {
                        game_.PassTime(step.seconds);
                    } else {
                        game_.Frame(static_cast<float>(step.seconds));
                    }
                    screens_.Screens().Update(static_cast<float>(step.seconds));
                }
                break;
            case Kind::Wait: game_.PassTime(step.seconds); break;
            case Kind::Click:
                if (!ClickNode(screens_.Scene(), step.path)) {
                    std::string problem = "nothing to click at '" + step.path + "'";
                    const std::vector<std::string> near = NearestPaths(step.path, TappablePaths(screens_.Scene()));
                    problem += near.empty() ? "; nothing on screen takes a tap" : "; taps reach:";
                    for (const std::string& path : near) problem += "\n  " + path;
                    Fail(step, problem);
                }
                break;
            case Kind::Type:
                if (!TypeInto(screens_.Scene(), step.path, step.text)) Fail(step, "no input field at '" + step.path + "'");
                break;
            case Kind::Pause: life.Pause(); break;
            case Kind::Resume: life.Resume(); break;
            case Kind::FocusLost: life.LoseFocus(); break;
            case Kind::FocusGained: life.GainFocus(); break;
            case Kind::Quit: life.Quit(); break;
            case Kind::Dump: {
                RequireFolder(step);
                std::string error;
                if (!host::WriteFileAtomic(step.path, SaveCodec::Write(game_.Main().Player()), &error)) {
                    Fail(step, "cannot write " + step.path + ": " + error);
                }
                break;
            }
            case Kind::Scene: {
                RequireFolder(step);
                std::string error;
                if (!host::WriteFileAtomic(step.path, SceneJson(screens_.Scene()), &error)) {
                    Fail(step, "cannot write " + step.path + ": " + error);
                }
                break;
            }
            case Kind::Screenshot:
                RequireFolder(step);
                try {
                    DrawToPng(screens_.Scene(), assets_, step.path);
                } catch (const std::runtime_error& e) {
                    Fail(step, e.what());
                }
                break;
        }
    }
    // A file the script writes goes into a folder that exists: a mistyped folder is an error
    // of the script, not a folder made on the quiet.
    void RequireFolder(const ScriptStep& step) const {
        const std::filesystem::path folder = std::filesystem::path(step.path).parent_path();
        std::error_code ec;
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            Fail(step, "cannot write " + step.path + ": there is no folder " + folder.string());
        }
    }
    [[noreturn]] void Fail(const ScriptStep& step, const std::string& problem) const {
        throw StepFailed("line " + std::to_string(step.line) + ": " + problem);
    }

    Game& game_;
    SessionScreens& screens_;
    const host::Assets& assets_;
};

}  // namespace

int RunScript(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    GameOptions gameOptions;
    gameOptions.dataDir = options.dataDir;
    gameOptions.assetsDir = options.assetsDir;
    gameOptions.seed = options.seed;
    gameOptions.fixedNow = host::SystemClock().Now();
    if (auto v = TakeOption(args, "--now", error)) {
        gameOptions.fixedNow = host::DateTime::Parse(*v);
        if (!gameOptions.fixedNow) return Usage("--now needs \"yyyy-MM-dd HH:mm:ss\", got '" + *v + "'");
    }
    const bool skipStart = TakeFlag(args, "--skip-start");
    // Scripts reach the screens past the tutorial unless they ask for it.
    const bool tutorial = TakeFlag(args, "--tutorial");
    if (!error.empty()) return Usage(error);
    if (args.empty()) return Usage("which script? give its file");
    if (args.size() > 1) return Usage("unknown argument '" + args[1] + "'");

    const std::string scriptFile = args[0];
    std::ifstream in(scriptFile, std::ios::binary);
    if (std::filesystem::is_directory(scriptFile) || !in) {
        std::fprintf(stderr, "mousegang script: cannot read %s\n", scriptFile.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<ScriptStep> steps;
    try {
        steps = ParseScript(text.str(), scriptFile);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "mousegang script: %s\n", e.what());
        return 2;
    }

    const std::unique_ptr<Game> session = OpenSession(gameOptions, "mousegang script");
    if (!session) return 1;
    try {
        host::SdlLibraries sdl(false);
        const host::Assets assets(options.assetsDir);
        host::SilentAudioDevice silence;
        host::AudioSource::SetOutput(&silence);
        SessionScreens screens(*session, assets, silence);
        if (auto* guide = screens.Screens().Context().guide) guide->SetSuspended(!tutorial);
        screens.Start(skipStart ? GameScreens::Begin::AtMainPanel : GameScreens::Begin::AtStartScreen);
        ScriptRun(*session, screens, assets).Run(steps);
        host::AudioSource::SetOutput(nullptr);
        if (!session->QuitSaved()) {
            std::fprintf(stderr, "mousegang script: %s: the save could not be written (the log says why)\n", scriptFile.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        host::AudioSource::SetOutput(nullptr);
        std::fprintf(stderr, "mousegang script: %s: %s\n", scriptFile.c_str(), e.what());
        return 1;
    }
}

}  // namespace mg::app
