// The 'gallery' command: draws every sprite of every sheet onto labelled contact sheets
// (one PNG per sheet) without a window, for designers and reviewers.
#include "app/Commands.h"
#include "app/Gallery.h"

#include "host/Files.h"
#include "host/render/SdlLibraries.h"

#include <cstdio>
#include <exception>

namespace mg::app {

int RunGallery(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    std::optional<std::string> out = TakeOption(args, "--out", error);
    if (error.empty() && !out) error = "--out DIR is required";
    if (error.empty() && !args.empty()) error = "unknown argument '" + args[0] + "'";
    if (!error.empty()) {
        std::fprintf(stderr, "mousegang gallery: %s\nusage: mousegang gallery --out DIR [--assets DIR]\n", error.c_str());
        return 2;
    }
    try {
        host::SdlLibraries sdl(false);
        host::Assets assets(options.assetsDir);
        for (const GallerySheet& sheet : Gallery::Draw(assets, *out)) {
            std::printf("wrote %s (%zu sprites, %dx%d)\n", sheet.png.string().c_str(), sheet.cells.size(), sheet.width, sheet.height);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mousegang gallery: %s\n", e.what());
        return 1;
    }
}

}  // namespace mg::app
