// The 'screenshot' command: builds the first screen without a window, runs N frames at 60 per
// second, optionally clicks buttons by scene path on the way, and writes what the software
// renderer draws to a PNG. It is how a person (or a test) looks at a screen on a machine
// without a display.
#include "app/Commands.h"
#include "app/SceneActions.h"

#include "config/ConfigManager.h"
#include "config/LocalizationManager.h"
#include "framework/ScreenRoot.h"
#include "host/Log.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "state/PlayerPrefsManager.h"

#include <charconv>
#include <cstdio>
#include <exception>

namespace mg::app {

namespace {

constexpr const char* kScreenshotUsage =
    "usage: mousegang screenshot --out FILE.png [--frames N] [--click PATH]... [--assets DIR]\n"
    "  --frames N    frames of 1/60 s to run before drawing (default 30)\n"
    "  --click PATH  clicks the button or toggle at this scene path after the first frame\n"
    "                (for example UGUI/Panels/MainPanel/Buttons/OpenPop); may be repeated\n";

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
        if (ec != std::errc() || p != v->data() + v->size() || frames < 1) return Usage("--frames needs a whole number of at least 1, got '" + *v + "'");
    }
    std::vector<std::string> clicks;
    while (auto v = TakeOption(args, "--click", error)) clicks.push_back(*v);
    if (!error.empty()) return Usage(error);
    if (!out) return Usage("--out FILE.png is required");
    if (!args.empty()) return Usage("unknown argument '" + args[0] + "'");

    try {
        host::SdlLibraries sdl(false);
        host::Log log(host::Log::Options{.toStderr = true, .capture = false, .file = {}});
        host::Assets assets(options.assetsDir);
        cfg::ConfigManager::Instance().SetAssets(assets);
        // The screens show table texts; a broken table stops here with its place.
        cfg::ConfigManager::Instance().InitTables();
        PlayerPrefsManager prefs(PlayerPrefsManager::DefaultPath(), log);
        host::SilentAudioDevice silence;
        host::AudioSource::SetOutput(&silence);
        ScreenRoot screens(ScreenRoot::Options{
            assets, &log, &prefs, &silence,
            [](int id) { return cfg::LocalizationManager::Instance().GetLocalizedValue(id); }});
        screens.OpenFirstScreen();
        const float dt = 1.0f / 60.0f;
        screens.Update(dt);
        for (const std::string& path : clicks) {
            if (!ClickNode(screens.Scene(), path)) {
                std::fprintf(stderr, "mousegang screenshot: nothing to click at '%s'\n", path.c_str());
                return 1;
            }
        }
        for (int frame = 1; frame < frames; ++frame) screens.Update(dt);

        DrawToPng(screens.Scene(), assets, *out);
        host::AudioSource::SetOutput(nullptr);
        const host::Vec2 design = screens.Scene().DesignSize();
        std::printf("wrote %s (%dx%d, %d frames)\n", out->c_str(), int(design.x), int(design.y), frames);
        return 0;
    } catch (const std::exception& e) {
        host::AudioSource::SetOutput(nullptr);
        std::fprintf(stderr, "mousegang screenshot: %s\n", e.what());
        return 1;
    }
}

}  // namespace mg::app
