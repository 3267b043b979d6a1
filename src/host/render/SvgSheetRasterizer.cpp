/*
 * Draws every sprite of a sheet from its own SVG file and assembles them into one ARGB surface at
 * the requested scale. Rasterize lists the jobs, lets several threads draw them into separate
 * surfaces, then joins the threads and copies the results into place. RasterizeDocument does one
 * drawing and throws with the file's name when it fails. Both hand the caller a surface to free
 * with SDL_FreeSurface.
 */
#include "host/render/SvgSheetRasterizer.h"

#include "host/Files.h"
#include "host/ui/SpriteSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace host {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// What SDL_image's parser cannot tell us: it takes a cut-off file or one without a size as
// an empty picture, so those are caught here with a reason a designer can act on.
std::string ProblemOf(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return "the file is empty";
    const size_t root = text.find("<svg");
    if (root == std::string_view::npos) return "it is not an SVG document (no <svg> element)";
    const size_t last = text.find_last_not_of(" \t\r\n");
    // The length test keeps `last - 5` from wrapping below zero. The end is compared after
    // trimming blanks, so a final newline is accepted but text after the closing tag is not.
    if (last < 5 || text.substr(last - 5, 6) != "</svg>") return "it ends before its closing </svg>";
    const size_t rootEnd = text.find('>', root);
    if (text.substr(root, rootEnd - root).find("viewBox") == std::string_view::npos) return "its <svg> element has no viewBox";
    return {};
}

bool HasVisiblePixel(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & s->format->Amask) != 0) return true;
        }
    }
    return false;
}

}  // namespace

SDL_Surface* SvgSheetRasterizer::RasterizeDocument(std::string_view text, const std::string& file, int width, int height) {
    const std::string problem = ProblemOf(text);
    if (!problem.empty()) throw std::runtime_error(file + ": cannot be drawn: " + problem);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) throw std::runtime_error(file + ": cannot be read: " + SDL_GetError());
    SurfacePtr drawn(IMG_LoadSizedSVG_RW(rw, width, height));
    // The SVG loader leaves the stream open, so it is closed here whether or not the drawing
    // worked.
    SDL_RWclose(rw);
    if (!drawn) throw std::runtime_error(file + ": cannot be drawn: " + IMG_GetError());
    // HasVisiblePixel reads pixels as 32-bit values, so the conversion has to come first.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw std::runtime_error(file + ": " + SDL_GetError());
    if (!HasVisiblePixel(argb.get())) throw std::runtime_error(file + ": cannot be drawn: it draws nothing visible");
    return argb.release();
}

SDL_Surface* SvgSheetRasterizer::Rasterize(const SpriteSheet& sheet, const Assets& assets, float scale) {
    // Rounded up so the last partial pixel has room: a layout width of 101 at scale 1.25 gives
    // 127. The minimum of 1 keeps the surface from being empty.
    const int width = std::max(1, int(std::ceil(float(sheet.LayoutWidth()) * scale)));
    const int height = std::max(1, int(std::ceil(float(sheet.LayoutHeight()) * scale)));
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) throw std::runtime_error(sheet.Address() + ": cannot make its picture: " + SDL_GetError());
    SDL_FillRect(out.get(), nullptr, 0);

    struct Job {
        const std::string* file = nullptr;
        SpriteFrame pixels;
        SurfacePtr drawn;
        std::string error;
    };
    std::vector<Job> jobs;
    for (const std::string& name : sheet.Names()) {
        const std::string* file = sheet.SourceOf(name);
        const SpriteFrame* frame = sheet.Find(name);
        if (file && frame) jobs.push_back(Job{file, ScaleFrame(*frame, scale), nullptr, {}});
    }
    // Each file is parsed and rasterised on its own, so they are drawn side by side on the
    // machine's cores; only the copying into the sheet is done in order.
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, so a job is written by a single
        // thread and the vector needs no lock as long as it does not grow meanwhile.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            Job& job = jobs[i];
            try {
                std::optional<std::string> text = assets.ReadText(*job.file);
                if (!text) throw std::runtime_error(*job.file + ": cannot be read (" + assets.PathOf(*job.file).string() + ")");
                job.drawn.reset(RasterizeDocument(*text, *job.file, job.pixels.w, job.pixels.h));
            } catch (const std::exception& e) {
                // An exception leaving a helper thread would end the program, so the message is
                // stored and thrown again after the join.
                job.error = e.what();
            }
        }
    };
    // The calling thread counts as one: 3 jobs on 16 cores give 3 threads, so 2 helpers.
    // hardware_concurrency may return 0, hence the minimum of 1; with no jobs, no helper starts.
    const size_t threads = std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers) t.join();

    for (Job& job : jobs) {
        // Checked in job order, so with several bad files the one reported does not depend on
        // which thread finished first.
        if (!job.error.empty()) throw std::runtime_error(job.error);
        SDL_SetSurfaceBlendMode(job.drawn.get(), SDL_BLENDMODE_NONE);
        // A drawing of other proportions than its frame sits in the frame's middle.
        const SpriteFrame& px = job.pixels;
        // A 60 by 40 drawing in a 60 by 60 frame starts 10 pixels down. Copying without blending
        // carries its alpha into the sheet unchanged.
        SDL_Rect at{px.x + (px.w - job.drawn->w) / 2, px.y + (px.h - job.drawn->h) / 2, job.drawn->w, job.drawn->h};
        SDL_BlitSurface(job.drawn.get(), nullptr, out.get(), &at);
    }
    return out.release();
}

}  // namespace host
