// The badge conditions on the bundled tables and a new player: each leaf lights when its
// feature has something to collect or do, and the nodes above it count what is under them.
#include "AppTestSupport.h"
#include "app/Game.h"
#include "config/GameIds.h"
#include "framework/RedDotHelper.h"
#include "rules/MainManager.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

class RedDots : public ::testing::Test {
protected:
    fs::path dir = test::Fresh("red_dots");
    std::unique_ptr<Game> game;

    void SetUp() override {
        GameOptions options;
        options.dataDir = dir;
        options.assetsDir = MG_DEFAULT_ASSETS;
        options.seed = 1;
        options.fixedNow = host::DateTime::Parse("2026-03-14 09:30:00");
        options.logToStderr = false;
        game = std::make_unique<Game>(options);
        game->Start();
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(dir);
    }
    MainManager& M() { return game->Main(); }
    int Count(int id) { return RedDotHelper(M()).Count(id); }
};

TEST_F(RedDots, ANewPlayerIsToldOfTheSoldiersWaitingAndNothingHeCannotDo) {
    EXPECT_EQ(Count(23), 1) << "ten soldiers in reserve, room in the team";
    EXPECT_EQ(Count(41), 0) << "chapter 1 is open already";
    EXPECT_EQ(Count(42), 0) << "chapter 2 needs more fame";
    EXPECT_EQ(Count(62), 0);
    EXPECT_EQ(Count(999), 0) << "an id the tree does not have";
    // The main panel's badge counts everything below it.
    int below = 0;
    for (int id = 2; id <= 9; ++id) below += Count(id);
    EXPECT_EQ(Count(1), below);
}

TEST_F(RedDots, EachFeatureLightsWhenItHasSomethingToDo) {
    const struct {
        const char* what;
        int badge;
        std::function<void(MainManager&)> make;
    } cases[] = {
        {"coins for pool 1", 51, [](MainManager& m) { m.AddItem(10005, 10); }},
        {"a finished competition", 62, [](MainManager& m) { m.Player().MouseMatchList.at(0).isComplete = true; }},
        {"team full: no reserve badge", 23, [](MainManager& m) { m.Player().SoldierValueMax = m.Player().SoldierValue; }},
        // Last: playing chapter 1 through pays coins and more.
        {"chapter 2 affordable", 42, [](MainManager& m) {
             m.AddItem(ids::kFame, 1e6);
             m.AddItem(ids::kMoney, 1e8);
             for (int32_t level = 1001; level <= 1010; ++level) m.LevelComplete(level);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Count(c.badge);
        c.make(M());
        if (c.badge == 23) {
            EXPECT_EQ(Count(c.badge), 0);
        } else {
            EXPECT_EQ(before, 0);
            EXPECT_GE(Count(c.badge), 1);
        }
    }
}

TEST_F(RedDots, AChapterLightsOnlyOnceTheOneBeforeIsPlayedThrough) {
    M().AddItem(ids::kFame, 1e6);
    M().AddItem(ids::kMoney, 1e8);
    for (int32_t level = 1001; level <= 1009; ++level) M().LevelComplete(level);
    EXPECT_EQ(Count(42), 0);
    M().LevelComplete(1010);
    EXPECT_EQ(Count(42), 1);
    EXPECT_EQ(Count(43), 0) << "chapter 3 waits for chapter 2";
}

TEST_F(RedDots, AnAffordableTrainingOrIndustryLevelLightsUntilTheMoneyIsGone) {
    M().AddItem(ids::kMoney, -M().ItemNum(ids::kMoney));
    EXPECT_EQ(Count(21) + Count(22), 0) << "no money, no training";
    M().AddItem(ids::kMoney, 1e7);
    EXPECT_GE(Count(21) + Count(22), 1);
    // The first industry's deed unlocks it; with the money its first level is affordable.
    M().AddItem(10401, 1);
    EXPECT_EQ(Count(31), 1);
    M().AddItem(ids::kMoney, -M().ItemNum(ids::kMoney));
    EXPECT_EQ(Count(31), 0);
}

}  // namespace
}  // namespace mg::app
