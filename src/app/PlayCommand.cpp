// The 'play' command: the game in a window. The session comes up first (tables, then the save,
// so a broken table stops here with its place and the data folder untouched); the window shows
// the portrait design screen scaled to fit, frames run at 60 per second with their measured
// time step, pointer, touch and text input go to the scene, and the window's minimise,
// restore, focus and close (and a phone's background and foreground) become the application's
// pause, resume, focus and quit events: going away saves, coming back pays out the time away,
// closing saves. Without a display it says so in one line and how to play without a window.
#include "app/Commands.h"
#include "app/FramePacer.h"
#include "app/Game.h"

#include "app/SessionScreens.h"
#include "host/Log.h"
#include "host/audio/AudioSource.h"
#include "host/audio/MixerAudioDevice.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/platform/SdlUrlOpener.h"
#include "host/render/FontLibrary.h"
#include "host/render/RedrawPolicy.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlInput.h"
#include "host/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

namespace mg::app {

namespace {

constexpr const char* kPlayUsage =
    "usage: mousegang [play] [--data-dir DIR] [--assets DIR] [--frames N] [--shot FILE.png]\n"
    "  --frames N       quit by itself after N frames (for automated runs)\n"
    "  --shot FILE.png  before quitting, save what the window shows\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "mousegang: %s\n%s", problem.c_str(), kPlayUsage);
    return 2;
}

// Maps the window's and the platform's life events onto the application's.
void ReportLifecycle(const SDL_Event& e, host::AppLifecycle& life) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            life.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            life.Pause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            life.Resume();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: life.Pause(); break;
                case SDL_WINDOWEVENT_RESTORED: life.Resume(); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: life.LoseFocus(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: life.GainFocus(); break;
                case SDL_WINDOWEVENT_CLOSE: life.Quit(); break;
                default: break;
            }
            break;
        default:
            break;
    }
}

constexpr const char* kWithoutWindow =
    "; without a window, play by script with `mousegang script FILE` or run the session with "
    "`mousegang headless --frames N --dt S`\n";

// Why there is no display to open the window on, or null. Checked before SDL starts, so a
// desktop without one gets this line instead of the video and sound drivers' noise.
const char* MissingDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A driver chosen on purpose (the dummy driver, a console one) is left to SDL to judge.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && *driver != '\0') return nullptr;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
        return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
#endif
    return nullptr;
}

bool SaveWindow(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(shot);
    return ok;
}

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

}  // namespace

int RunPlay(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    int64_t maxFrames = -1;
    if (auto v = TakeOption(args, "--frames", error)) {
        auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), maxFrames);
        if (ec != std::errc() || p != v->data() + v->size() || maxFrames < 1) return Usage("--frames needs a whole number of at least 1, got '" + *v + "'");
    }
    std::optional<std::string> shot = TakeOption(args, "--shot", error);
    if (!error.empty()) return Usage(error);
    if (!args.empty()) return Usage("unknown argument '" + args[0] + "'");

    if (const char* missing = MissingDisplay()) {
        std::fprintf(stderr, "mousegang: %s%s", missing, kWithoutWindow);
        return 1;
    }
    std::optional<host::SdlLibraries> sdl;
    try {
        sdl.emplace(true);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mousegang: cannot open a window (%s)%s", e.what(), kWithoutWindow);
        return 1;
    }

    GameOptions gameOptions;
    gameOptions.dataDir = options.dataDir;
    gameOptions.assetsDir = options.assetsDir;
    gameOptions.seed = options.seed;
    const std::unique_ptr<Game> session = OpenSession(gameOptions, "mousegang");
    if (!session) return 1;

    try {
        host::Log& log = session->Log();
        host::Assets assets(options.assetsDir);

        std::filesystem::path font = host::FontLibrary::FindDefault(assets);
        if (font.empty()) throw std::runtime_error("no Chinese font found (Fonts/wqy-microhei.ttc in the assets, or the system's)");
        host::FontLibrary fonts(font);

        // A desktop window at three quarters of the design size; phones go full screen.
        std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
            "斗鼠帮", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
        std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
            SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!renderer) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());

        // Sound only once the window stands, so a machine without a display hears no sound
        // drivers' complaints before it is told.
        std::string audioError;
        std::unique_ptr<host::AudioDevice> audio = host::MixerAudioDevice::Open(&audioError, &log);
        if (!audio) {
            log.Error("没有声音设备，静音运行: " + audioError);
            audio = std::make_unique<host::SilentAudioDevice>();
        }
        host::AudioSource::SetOutput(audio.get());

        SessionScreens screens(*session, assets, *audio, std::make_unique<host::platform::SdlUrlOpener>(log));
        screens.Screens().Context().copyText = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
        host::AppLifecycle& life = screens.Lifecycle();
        host::Scene& scene = screens.Scene();
        auto keyboard = scene.Input().onTextFocus.Subscribe([](bool on) {
            if (on) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        });
        SDL_StopTextInput();
        host::SceneRenderer drawer(renderer.get(), assets, fonts);
        screens.Start();

        // Frames run at 60 per second on a fixed schedule; between them the loop sleeps in the
        // event queue (input wakes it at once). The game ticks every frame, but a frame whose
        // picture is the same as the last one drawn is neither drawn nor presented, so an idle
        // screen costs almost nothing.
        const double ticks = double(SDL_GetPerformanceFrequency());
        const auto seconds = [ticks] { return double(SDL_GetPerformanceCounter()) / ticks; };
        FramePacer pacer(1.0 / 60.0, seconds());
        host::RedrawPolicy redraw;
        double last = seconds();
        bool minimised = false;
        for (int64_t frame = 0; !life.QuitRequested(); ++frame) {
            SDL_Event e;
            while (!life.QuitRequested()) {
                const int wait = pacer.WaitMillis(seconds());
                if ((wait > 0 ? SDL_WaitEventTimeout(&e, wait) : SDL_PollEvent(&e)) == 0) {
                    if (pacer.Remaining(seconds()) <= 0.0) break;
                    continue;
                }
                ReportLifecycle(e, life);
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
                if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) minimised = false;
                // The window system may have thrown away what the window showed.
                if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                    redraw.Invalidate();
                }
                int w = 0;
                int h = 0;
                SDL_GetWindowSize(window.get(), &w, &h);
                host::DispatchSdlInput(e, scene, host::ViewTransform::Fit(scene.DesignSize(), w, h), w, h);
            }
            if (life.QuitRequested()) break;
            const double now = seconds();
            pacer.Begin(now);
            // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
            float dt = float(std::clamp(now - last, 0.0, 0.1));
            last = now;
            // Away (in the background or without the focus) the game does not tick: coming back
            // pays out the time away instead, so ticking as well would pay it twice.
            if (!life.Paused() && life.Focused()) session->Frame(dt);
            screens.Screens().Update(dt);
            int outW = 0;
            int outH = 0;
            SDL_GetRendererOutputSize(renderer.get(), &outW, &outH);
            if (!minimised && redraw.ShouldDraw(scene, outW, outH)) {
                // Sprites drawn from SVG follow the window's size, so they stay sharp.
                drawer.SetArtScale(host::SceneRenderer::ArtScaleFor(host::ViewTransform::Fit(scene.DesignSize(), outW, outH).scale));
                drawer.Draw(scene);
                SDL_RenderPresent(renderer.get());
            }
            if (maxFrames > 0 && frame + 1 >= maxFrames) {
                if (shot) {
                    drawer.Draw(scene);
                    std::string shotError;
                    if (!SaveWindow(renderer.get(), *shot, shotError)) log.Error("cannot save the window picture: " + shotError);
                }
                break;
            }
        }
        life.Quit();
        host::AudioSource::SetOutput(nullptr);
        if (!session->QuitSaved()) {
            std::fputs("mousegang: the save could not be written (the log says why)\n", stderr);
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        host::AudioSource::SetOutput(nullptr);
        std::fprintf(stderr, "mousegang: %s\n", e.what());
        return 1;
    }
}

}  // namespace mg::app
