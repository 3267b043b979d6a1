// Start-up cost of the art: reading every sheet document under SpriteAtlas/ and rasterising
// and packing its SVG files at 1x (what the first frames of a game at the design size pay),
// and the memory the packed pictures take.
#include "host/Files.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SvgSheetRasterizer.h"
#include "host/ui/SpriteSheetLibrary.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

void BM_RasterizeEveryAtlas(benchmark::State& state) {
    host::SdlLibraries sdl(false);
    const host::Assets assets(MG_DEFAULT_ASSETS);
    const std::vector<std::string> atlases = assets.List("SpriteAtlas", ".spriteatlas");
    const float scale = float(state.range(0)) / 100.0f;
    size_t bytes = 0;
    size_t sprites = 0;
    for (auto _ : state) {
        bytes = 0;
        sprites = 0;
        host::SpriteSheetLibrary sheets(assets);
        for (const std::string& address : atlases) {
            std::shared_ptr<const host::SpriteSheet> sheet = sheets.Get(address);
            if (!sheet || !sheet->IsVector()) continue;
            SDL_Surface* picture = host::SvgSheetRasterizer::Rasterize(*sheet, assets, scale);
            bytes += size_t(picture->pitch) * size_t(picture->h);
            sprites += sheet->Names().size();
            SDL_FreeSurface(picture);
        }
    }
    state.counters["atlases"] = double(atlases.size());
    state.counters["sprites"] = double(sprites);
    // One copy of the pixels; the renderer keeps them once more as a texture.
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_RasterizeEveryAtlas)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// One atlas at 1x, to see which sheet the time goes to.
void BM_RasterizeOneAtlas(benchmark::State& state, std::string address) {
    host::SdlLibraries sdl(false);
    const host::Assets assets(MG_DEFAULT_ASSETS);
    host::SpriteSheetLibrary sheets(assets);
    std::shared_ptr<const host::SpriteSheet> sheet = sheets.Get(address);
    size_t bytes = 0;
    for (auto _ : state) {
        SDL_Surface* picture = host::SvgSheetRasterizer::Rasterize(*sheet, assets, 1.0f);
        bytes = size_t(picture->pitch) * size_t(picture->h);
        SDL_FreeSurface(picture);
    }
    state.counters["sprites"] = double(sheet->Names().size());
    state.counters["MB"] = double(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    const host::Assets assets(MG_DEFAULT_ASSETS);
    for (const std::string& address : assets.List("SpriteAtlas", ".spriteatlas")) {
        benchmark::RegisterBenchmark(("BM_RasterizeOneAtlas/" + address).c_str(), BM_RasterizeOneAtlas, address)
            ->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
