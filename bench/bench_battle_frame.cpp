// One frame of the battle on screen — the game's tick, the screens' update (the fight model, its
// actors, the cloud, the damage numbers) and the draw on the software renderer — with the largest
// army of the bundled levels against a team of the same size, started from the level pop-up over
// the campaign screen as a player starts it, so both sides show all five actors
// and the fight lasts several turns. A fight that ends is started again outside the timing. The
// "of_60fps_frame" counter is the frame's share of the 16.7 ms a frame may take at 60 fps; the
// goal is a quarter of it (4.17 ms).
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"
#include "framework/guide/GuideManager.h"
#include "config/Tables.h"
#include "framework/ScreenContext.h"
#include "host/Files.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/FontLibrary.h"
#include "host/render/SceneRenderer.h"
#include "host/render/SdlLibraries.h"
#include "host/render/SoftwareCanvas.h"
#include "host/ui/Node.h"
#include "host/ui/Scene.h"
#include "rules/MainManager.h"
#include "screens/battle/FightLaunch.h"
#include "screens/battle/FightPopCpt.h"
#include "screens/campaign/LevelPop.h"
#include "framework/PageManager.h"

#include <benchmark/benchmark.h>

#include "BenchSession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The level whose army has the most soldiers.
int32_t LargestArmy(const cfg::Tables& tables) {
    int32_t best = 0;
    int64_t most = -1;
    for (const auto* row : tables.TbLevelConfig().DataList()) {
        int64_t soldiers = 0;
        for (const auto& pair : row->SoldierList) soldiers += pair->Num;
        if (soldiers > most) {
            most = soldiers;
            best = row->Id;
        }
    }
    return best;
}

struct BattleSession : mg::bench::BenchSession {
    host::SdlLibraries sdl{false};
    int32_t level = 0;
    int fights = 0;

    BattleSession() : BenchSession("mg_bench_battle_frame", 5) {
        level = LargestArmy(game->Main().Tables());
        Frame();
        StartFight();
    }

    mg::FightPopCpt* Fight() {
        host::Node* node = screens->Scene().Find("UGUI/Popups/FightPop");
        return node != nullptr ? node->GetComponent<mg::FightPopCpt>() : nullptr;
    }
    void Frame() {
        game->Frame(kFrame);
        screens->Screens().Update(kFrame);
    }
    // The team becomes the enemy's army again, and the fight starts.
    void StartFight() {
        mg::MainManager& main = game->Main();
        for (auto& [kind, soldier] : main.Player().Soldiers) main.AddSoldier(kind, -soldier.BattleNum, 2);
        for (const auto& pair : main.Tables().TbLevelConfig().Get(level).SoldierList) {
            main.AddSoldier(pair->Id, pair->Num, 1);
            main.AddSoldier(pair->Id, pair->Num, 2);
        }
        // As a player starts it: the campaign screen, the level's pop-up, its fight button.
        mg::ScreenContext& context = screens->Screens().Context();
        if (context.pages.CurrentPanel() == nullptr || context.pages.CurrentPanel()->name != mg::PageName::CampaignPanel) {
            context.pages.OpenPage(mg::PageName::CampaignPanel);
        }
        context.pages.OpenPage<mg::LevelPop>(mg::PageName::LevelPop)->ApplyInfo(level);
        for (int i = 0; i < 30; ++i) Frame();
        if (!mg::app::ClickNode(screens->Scene(), "UGUI/Popups/LevelPop/Window/fightBtn") || Fight() == nullptr) {
            throw std::runtime_error("the battle did not start");
        }
        ++fights;
    }
    // After a fight: the result closed, a few frames, the next fight.
    void Restart() {
        mg::app::ClickNode(screens->Scene(), "UGUI/Popups/FightResultPop/Window/closeBtn");
        for (int i = 0; i < 30; ++i) Frame();
        StartFight();
    }
};

void BM_BattleFrame(benchmark::State& state) {
    BattleSession s;
    host::FontLibrary fonts(host::FontLibrary::FindDefault(s.assets));
    host::SoftwareCanvas canvas(720, 1280);
    host::SceneRenderer renderer(canvas.Renderer(), s.assets, fonts);
    // The first frames draw the sheets and the texts once.
    for (int i = 0; i < 30; ++i) {
        s.Frame();
        renderer.Draw(s.screens->Scene());
    }
    size_t actors = 0;
    if (mg::FightPopCpt* fight = s.Fight()) actors = fight->Stage()->ActorCount(1) + fight->Stage()->ActorCount(2);
    int64_t frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        if (s.Fight() == nullptr) {
            state.PauseTiming();
            s.Restart();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        s.Frame();
        renderer.Draw(s.screens->Scene());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    state.counters["actors"] = static_cast<double>(actors);
    state.counters["fights"] = static_cast<double>(s.fights);
    state.counters["of_60fps_frame"] = frames > 0 ? (seconds / static_cast<double>(frames)) / (1.0 / 60.0) : 0.0;
}

}  // namespace

BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
