// The 'fight' command: one battle on the current save, without a window. It loads the tables and
// the save, sets the fight up as the game does, runs it in 60 fps frames with the given seed,
// and prints every turn and the outcome.
#include <charconv>
#include <cstdio>
#include <random>
#include <memory>
#include <string>

#include "app/Commands.h"
#include "app/Game.h"
#include "battle/FightPop.h"
#include "battle/FightSetup.h"
#include "config/ConfigManager.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "state/PlayerData.h"

namespace mg::app {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxTurns = 1000;  // a team without attack never ends by itself

// Prints the fight as it goes: one line per hit, the end and the close.
class TurnPrinter final : public FightObserver {
public:
    explicit TurnPrinter(const FightPop& pop) : pop_(pop) {}

    void OnAttack(int32_t camp) override {
        if (camp == 1) ++turn;
    }
    void OnDamage(int32_t camp, int32_t damage) override {
        const FightState& s = pop_.Sim().State();
        if (camp == 2) {
            std::printf("turn %d  t=%.2fs  player hits %d  -> enemy hp %d atk %d\n", turn, pop_.Sim().Elapsed(), damage,
                        s.e_hp, s.e_attack);
        } else {
            std::printf("turn %d  t=%.2fs  enemy hits %d   -> player hp %d atk %d\n", turn, pop_.Sim().Elapsed(),
                        damage, s.m_hp, s.m_attack);
        }
    }
    void OnShowFinish(bool win, bool fled) override {
        std::printf("fight over at t=%.2fs: %s\n", pop_.Sim().Elapsed(),
                    fled ? "the team fled" : (win ? "victory" : "defeat"));
    }

    int turn = 0;

private:
    const FightPop& pop_;
};

// Keeps the result for printing; the game hands it to the finish operations.
class ResultKeeper final : public FightReport {
public:
    void FightFinish(bool w, int32_t, const std::vector<FightBase>& r) override { Keep(w, r); }
    void FightFinishOffer(bool w, int32_t, const std::vector<FightBase>& r) override { Keep(w, r); }
    bool done = false;
    bool win = false;
    std::vector<FightBase> result;

private:
    void Keep(bool w, const std::vector<FightBase>& r) {
        done = true;
        win = w;
        result = r;
    }
};

bool ParseInt(const std::string& text, int32_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

int RunFight(const CommonOptions& options, std::vector<std::string> args) {
    std::string error;
    const auto level = TakeOption(args, "--level", error);
    const auto offer = TakeOption(args, "--offer", error);
    if (!error.empty() || level.has_value() == offer.has_value() || !args.empty()) {
        std::fprintf(stderr, "mousegang fight: %s\n",
                     !error.empty() ? error.c_str()
                                    : (!args.empty() ? ("unknown argument '" + args[0] + "'").c_str()
                                                     : "give exactly one of --level ID or --offer INDEX"));
        return 2;
    }
    int32_t index = 0;
    const std::string& indexText = level ? *level : *offer;
    if (!ParseInt(indexText, index)) {
        std::fprintf(stderr, "mousegang fight: '%s' is not a whole number\n", indexText.c_str());
        return 2;
    }
    const FightType fightType = level ? FightType::Main : FightType::Offer;

    // The save is brought online as the game does at start (offline catch-up included), so the
    // result lands on the same state a player would fight with, and is saved on the way out.
    const uint64_t seed = options.seed ? *options.seed : std::random_device{}();
    const std::filesystem::path savePath = host::DataFolder(options.dataDir) / "PlayerData.json";
    if (!std::filesystem::exists(savePath)) {
        std::fprintf(stderr, "mousegang fight: no save at %s (start the game once first)\n", savePath.c_str());
        return 1;
    }
    GameOptions gameOptions;
    gameOptions.dataDir = options.dataDir;
    gameOptions.assetsDir = options.assetsDir;
    gameOptions.seed = seed;
    gameOptions.logToStderr = false;
    const std::unique_ptr<Game> game = OpenSession(gameOptions, "mousegang fight");
    if (!game) return 1;
    game->Start();
    const cfg::Tables& tables = cfg::ConfigManager::Instance().Configs();
    host::SeededRandom random(seed);
    host::Log log(host::Log::Options{false, false, host::DataFolder(options.dataDir) / "fight.log"});
    FightInput input;
    try {
        input = FightSetup::Build(game->Main().Player(), tables.TbSoldierConfig(), tables.TbLevelConfig(), index,
                                  fightType);
    } catch (const cfg::ConfigError& e) {
        std::fprintf(stderr, "mousegang fight: %s\n", e.what());
        return 1;
    } catch (const std::out_of_range& e) {
        std::fprintf(stderr, "mousegang fight: %s\n", e.what());
        return 1;
    }

    std::printf("%s %d, seed %llu\n", level ? "level" : "bounty", index, static_cast<unsigned long long>(seed));
    std::printf("team:  hp %d  atk %d\n", input.m_hp, input.m_attack);
    for (const FightGroup& g : input.playerGroups) std::printf("  %d x%d\n", g.id, g.num);
    std::printf("enemy: hp %d  atk %d\n", input.e_hp, input.e_attack);
    for (const FightGroup& g : input.enemyGroups) std::printf("  %d x%d\n", g.id, g.num);

    FightPop pop(random, log);
    TurnPrinter printer(pop);
    ResultKeeper keeper;
    pop.SetListener(&printer);
    pop.SetReport(&keeper);
    pop.ApplyInfo(input);
    while (!keeper.done && printer.turn <= kMaxTurns) pop.Update(kFrame);
    if (!keeper.done) {
        std::printf("no end after %d turns (the fight only ends by defeat or flight)\n", kMaxTurns);
        return 0;
    }
    std::printf("outcome: %s\nsurvivors:\n", keeper.win ? "win" : "loss");
    for (const FightBase& g : keeper.result) std::printf("  %d x%d\n", g.id, g.num);
    std::vector<SoldierPair> survivors;
    for (const FightBase& g : keeper.result) survivors.emplace_back(g.id, g.num);
    if (fightType == FightType::Main) {
        game->Main().FightFinish(keeper.win, index, survivors);
    } else {
        game->Main().FightFinishOffer(keeper.win, index, survivors);
    }
    game->Quit();
    std::printf("result applied and saved to %s\n", savePath.c_str());
    return 0;
}

}  // namespace mg::app
