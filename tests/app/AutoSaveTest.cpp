// Autosave on the fixed clock: every 60 s of play and at the first frame after a payment the
// player would hate to lose, written off the frame by the background writer; quit waits for it.
#include "AppTestSupport.h"
#include "app/Game.h"
#include "host/Files.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs a whole game in its own folder, on a clock fixed at 09:30:00, and checks when saves happen.
// Each frame passes one second, so frame counts read as seconds of play: 60 frames lead to
// 09:31:00. The tests compare the autosave counter with the time stored in the save file.
struct AutoSaveWorld {
    explicit AutoSaveWorld(const std::string& name) : data(mg::app::test::Fresh(name)) {
        mg::app::GameOptions options;
        options.dataDir = data;
        options.assetsDir = MG_DEFAULT_ASSETS;
        options.seed = 1;
        options.fixedNow = host::DateTime::FromCivil(2026, 3, 14, 9, 30, 0);
        options.logToStderr = false;
        game = std::make_unique<mg::app::Game>(options);
        game->Start();
    }
    ~AutoSaveWorld() {
        // The game must end before its folder is removed, or it could still be writing there.
        game.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame(1.0f);
    }
    std::string SavedTime() {
        // Waits for the background writer; without it the file could be missing or still hold the
        // previous save.
        game->Saver().Flush();
        simdjson::dom::parser parser;
        const simdjson::dom::element save = parser.load((data / "PlayerData.json").string());
        // Copied into a string because the parsed text belongs to the parser, which ends with this
        // call.
        return std::string(save["Time"].get_string().value());
    }
    fs::path data;
    std::unique_ptr<mg::app::Game> game;
};

TEST(AutoSave, EverySixtySecondsOfPlay) {
    AutoSaveWorld w("autosave_interval");
    w.Frames(59);
    EXPECT_EQ(w.game->Autosave().Saves(), 0u);
    EXPECT_FALSE(fs::exists(w.data / "PlayerData.json"));
    w.Frames(1);
    EXPECT_EQ(w.game->Autosave().Saves(), 1u);
    EXPECT_EQ(w.SavedTime(), "2026-03-14 09:31:00");
    w.Frames(59);
    EXPECT_EQ(w.game->Autosave().Saves(), 1u);
    w.Frames(1);
    EXPECT_EQ(w.SavedTime(), "2026-03-14 09:32:00");
    EXPECT_NEAR(w.game->Main().Stats().playSeconds, 120.0, 1e-9);
}

TEST(AutoSave, ARequestedSaveHappensAtTheNextFrameAndRestartsTheInterval) {
    AutoSaveWorld w("autosave_request");
    w.Frames(30);
    // Paid at second 30, so the save comes with frame 31. The next 59 frames reach second 90, past
    // the old mark at 60, without a save; second 91 brings it.
    ASSERT_TRUE(w.game->Main().RemoveItem(10002, 10));  // diamonds paid
    w.Frames(1);
    EXPECT_EQ(w.game->Autosave().Saves(), 1u);
    EXPECT_EQ(w.SavedTime(), "2026-03-14 09:30:31");
    w.Frames(59);
    EXPECT_EQ(w.game->Autosave().Saves(), 1u);
    w.Frames(1);
    EXPECT_EQ(w.game->Autosave().Saves(), 2u);
}

TEST(AutoSave, APauseSaveRestartsTheIntervalAndQuitWaitsForTheWriter) {
    AutoSaveWorld w("autosave_pause");
    w.Frames(50);
    // The pause at second 50 restarts the interval but does not raise the autosave counter, so the
    // first counted save falls at second 110.
    w.game->Pause();
    w.game->Resume();
    w.Frames(59);
    EXPECT_EQ(w.game->Autosave().Saves(), 0u);
    w.Frames(1);
    EXPECT_EQ(w.game->Autosave().Saves(), 1u);
    // Five more seconds make 115, so the time 09:31:55 shows that quit wrote its own save after
    // the autosave at 09:31:50.
    w.Frames(5);
    w.game->Quit();
    EXPECT_TRUE(w.game->QuitSaved());
    // Read without waiting: quit already did.
    simdjson::dom::parser parser;
    const simdjson::dom::element save = parser.load((w.data / "PlayerData.json").string());
    EXPECT_EQ(std::string_view(save["Time"].get_string().value()), "2026-03-14 09:31:55");
    EXPECT_TRUE(fs::exists(w.data / "stats.json"));
}

}  // namespace
