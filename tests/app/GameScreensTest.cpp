// The game's screens on a real session: every page of the page configuration opens from its
// template and closes again without leaving a listener behind; the script's scene reading
// shows what a player sees; a tap that finds nothing names the taps that would work; files a
// script writes need their folder; `screenshot` and `script` draw the same page alike.
#include "ScreenSessionWorld.h"
#include "app/Commands.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SceneReader.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "framework/PageManager.h"
#include "host/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/render/SdlLibraries.h"
#include "rules/MainManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <simdjson.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

size_t RuleListeners(MainManager& m) {
    size_t n = 0;
    for (const host::Event* e : {&m.TeamPropertyEvent, &m.ItemEvent, &m.PropertysEvent, &m.SoldierRecruitEvent,
                                 &m.SoldierTrainEvent, &m.IndustryEvent, &m.GoodsEvent, &m.LevelEvent, &m.OfferEvent,
                                 &m.CollectionEvent, &m.MouseMatchEvent, &m.TaskEvent, &m.MouseTrainEvent,
                                 &m.MouseEvent, &m.MouseDisplayEvent}) {
        n += e->ListenerCount();
    }
    return n;
}

class ScreensOnASession : public test::ScreenSessionWorld {
protected:
    ScreensOnASession() : ScreenSessionWorld("screens_session") {}
};

TEST_F(ScreensOnASession, EveryConfiguredPageOpensAndClosesWithoutLeavingListeners) {
    PageManager& pages = screens->Screens().Context().pages;
    ASSERT_FALSE(pages.Configs().empty());
    const size_t baseline = RuleListeners(game->Main());
    for (const auto& [id, row] : pages.Configs()) {
        SCOPED_TRACE(row.path);
        Page* page = nullptr;
        ASSERT_NO_THROW(page = pages.OpenPage(id)) << "registered classes, template found";
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->HasContext());
        EXPECT_EQ(page->GetNode().Name(), PageNameText(id));
        Frames(5);
        if (row.type == PageType::Panel) {
            if (pages.PanelStack().size() < 2) continue;  // the bottom screen has no way back
            pages.BackToLastPanel();
        } else {
            pages.ClosePop(*page);
        }
        Frames(60);  // its way out
        EXPECT_EQ(pages.GetPage(id), nullptr);
        EXPECT_EQ(RuleListeners(game->Main()), baseline) << "the page's subscriptions ended with it";
    }
}

TEST_F(ScreensOnASession, TheSceneReadsAsAPlayerSeesIt) {
    Frames(2);
    simdjson::dom::parser parser;
    const std::string json = SceneJson(screens->Scene());
    const simdjson::dom::element doc = parser.parse(json);
    bool sawMoney = false;
    bool sawPops = false;
    for (simdjson::dom::element node : doc["nodes"].get_array()) {
        const std::string_view path = node["path"].get_string().value();
        if (path == "UGUI/ResourceBar/Money/Text") {
            sawMoney = true;
            EXPECT_EQ(std::string_view(node["text"].get_string().value()), "10K");  // a new player's 10 000
            EXPECT_TRUE(bool(node["visible"]));
            const auto rect = node["rect"].get_array();
            EXPECT_LT(double(rect.at(1)), 200.0) << "the bar sits at the top, y counted downwards";
        }
        if (path == "UGUI/Popups") {
            sawPops = true;
            EXPECT_FALSE(bool(node["active"])) << "no pop-up is open";
            EXPECT_FALSE(bool(node["tappable"]));
        }
    }
    EXPECT_TRUE(sawMoney) << json;
    EXPECT_TRUE(sawPops);

    // A pop-up covers the screen: its buttons take taps, what lies below no longer does.
    const std::vector<std::string> before = TappablePaths(screens->Scene());
    ASSERT_FALSE(before.empty());
    game->Main().Presenter().OpenCommonRewardPop({});
    Frames(30);
    const std::vector<std::string> covered = TappablePaths(screens->Scene());
    EXPECT_NE(std::find(covered.begin(), covered.end(), "UGUI/Popups/CommonRewardPop/Window/Close"), covered.end());
    for (const std::string& path : before) {
        EXPECT_EQ(std::find(covered.begin(), covered.end(), path), covered.end()) << path << " is covered";
    }
}

// The main panel follows the campaign: the treasure opens at 1005 and the mice at 1010 (until
// then their padlocks show and a tap does nothing), the free-gift button appears at 1010, all
// through the level event; badges are recounted when the player comes back to it.
TEST_F(ScreensOnASession, TheMainPanelFollowsTheCampaignAndRecountsItsBadges) {
    host::Scene& scene = screens->Scene();
    const auto active = [&](const char* path) { return scene.Find(path)->ActiveInHierarchy(); };
    MainManager& m = game->Main();
    const struct {
        int32_t level;
        bool treasureLocked, mouseLocked, freeGift;
    } steps[] = {{1004, true, true, false}, {1005, false, true, false}, {1009, false, true, false}, {1010, false, false, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        m.Player().CurrentLevelID = step.level;
        m.LevelEvent.Invoke();
        EXPECT_EQ(active("UGUI/Panels/MainPanel/Buttons/Treasurebtn/Lock"), step.treasureLocked);
        EXPECT_EQ(active("UGUI/Panels/MainPanel/Buttons/Mousebtn/Lock"), step.mouseLocked);
        EXPECT_EQ(active("UGUI/Panels/MainPanel/Buttons/FreeGiftbtn"), step.freeGift);
    }
    // Unlocked, a tap opens the feature; its back button returns to the panel.
    EXPECT_FALSE(ClickNode(scene, "UGUI/Panels/MainPanel/Buttons/Shopbtnn"));
    EXPECT_TRUE(ClickNode(scene, "UGUI/Panels/MainPanel/Buttons/Treasurebtn"));
    Frames(30);
    ASSERT_NE(scene.Find("UGUI/Panels/DrawPanel"), nullptr);
    ASSERT_TRUE(ClickNode(scene, "UGUI/Panels/DrawPanel/TitleBar/backBtn"));
    Frames(30);

    // Coming back to the panel recounts its badges: coins for a draw light the treasure's.
    auto* treasureBadge = scene.Find("UGUI/Panels/MainPanel/Buttons/Treasurebtn/RedDot");
    ASSERT_NE(treasureBadge, nullptr);
    EXPECT_FALSE(treasureBadge->ActiveSelf());
    m.Presenter().OpenCommonRewardPop({});
    Frames(30);
    m.AddItem(10005, 3);
    EXPECT_FALSE(treasureBadge->ActiveSelf()) << "not counted while covered";
    ASSERT_TRUE(ClickNode(scene, "UGUI/Popups/CommonRewardPop/Window/Close"));
    Frames(30);
    EXPECT_TRUE(treasureBadge->ActiveSelf());

    // The bar shows 12 345 money abbreviated.
    m.AddItem(ids::kMoney, 12345 - m.ItemNum(ids::kMoney));
    EXPECT_EQ(scene.Find("UGUI/ResourceBar/Money/Text")->GetComponent<host::Text>()->text, "12.3K");
}

// The first screen drawn headless shows its words: light glyphs on the red title ribbon.
TEST_F(ScreensOnASession, TheMainPanelDrawnHeadlessShowsItsTitle) {
    host::SdlLibraries sdl(false);
    Frames(30);
    const fs::path png = dir / "main.png";
    fs::create_directories(dir);
    DrawToPng(screens->Scene(), host::Assets(MG_DEFAULT_ASSETS), png);
    SDL_Surface* shot = IMG_Load(png.string().c_str());
    ASSERT_NE(shot, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    const host::Rect title = screens->Scene().Find("UGUI/Panels/MainPanel/Title/Text")->WorldRect();
    int strokes = 0;
    for (int y = int(1280 - title.Max().y); y < int(1280 - title.min.y); ++y) {
        for (int x = int(title.min.x); x < int(title.Max().x); ++x) {
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            // The title's cream (#FFF6E0), not the white of the clouds behind the ribbon.
            strokes += p[0] > 243 && p[1] > 234 && p[1] < 252 && p[2] > 210 && p[2] < 238 ? 1 : 0;
        }
    }
    EXPECT_GT(strokes, 800) << "the title's strokes";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
}

TEST(SceneReader, NearestPathsShareTheMostOfThePathFirst) {
    const std::vector<std::string> taps = {"UGUI/Popups/ShopPop/Window/Close", "UGUI/Panels/MainPanel/Buttons/Shop",
                                           "UGUI/Panels/MainPanel/Buttons/Task", "UGUI/ResourceBar/Add"};
    const auto near = NearestPaths("UGUI/Panels/MainPanel/Buttons/Shpo", taps, 2);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], "UGUI/Panels/MainPanel/Buttons/Shop");
    EXPECT_EQ(near[1], "UGUI/Panels/MainPanel/Buttons/Task");
    EXPECT_TRUE(NearestPaths("UGUI/X", {}, 3).empty());
}

TEST(ScriptTools, AFailedTapNamesTheTapsThatWouldWorkAndFilesNeedTheirFolder) {
    const fs::path dir = test::Fresh("script_tools");
    fs::create_directories(dir);
    std::ofstream(dir / "tap.txt") << "frames 1\nclick UGUI/Panels/MainPanel/Buttons/Shopbtnn\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main({"script", "--skip-start", (dir / "tap.txt").string(), "--data-dir", (dir / "data").string()}), 1);
    const std::string tap = testing::internal::GetCapturedStderr();
    EXPECT_NE(tap.find("line 2: nothing to click at"), std::string::npos) << tap;
    EXPECT_NE(tap.find("taps reach:\n  UGUI/Panels/MainPanel/Buttons/Shopbtn"), std::string::npos) << tap;

    for (const char* action : {"dump", "screenshot", "scene"}) {
        SCOPED_TRACE(action);
        std::ofstream(dir / "out.txt") << "frames 1\n" << action << " " << (dir / "nowhere" / "f").string() << "\n";
        testing::internal::CaptureStderr();
        EXPECT_EQ(Main({"script", (dir / "out.txt").string(), "--data-dir", (dir / "data").string()}), 1);
        const std::string out = testing::internal::GetCapturedStderr();
        EXPECT_NE(out.find("line 2: cannot write"), std::string::npos) << out;
        EXPECT_NE(out.find("there is no folder"), std::string::npos) << out;
        EXPECT_FALSE(fs::exists(dir / "nowhere"));
    }

    std::ofstream(dir / "scene.txt") << "frames 1\nscene " << (dir / "scene.json").string() << "\n";
    EXPECT_EQ(Main({"script", (dir / "scene.txt").string(), "--data-dir", (dir / "data").string()}), 0);
    simdjson::dom::parser parser;
    const simdjson::dom::element doc = parser.load((dir / "scene.json").string());
    EXPECT_EQ(int64_t(doc["screen"].get_array().at(1)), 1280);
    EXPECT_GT(doc["nodes"].get_array().size(), 10u);
    fs::remove_all(dir);
}

// The same page, the same player, the same clock: both commands draw the same pixels.
TEST(ScriptTools, ScreenshotAndScriptDrawTheSamePage) {
    const fs::path dir = test::Fresh("same_pixels");
    fs::create_directories(dir);
    const std::string now = "2026-03-14 09:30:00";
    std::ofstream(dir / "shot.txt") << "frames 29\nscreenshot " << (dir / "script.png").string() << "\n";
    ASSERT_EQ(Main({"script", (dir / "shot.txt").string(), "--data-dir", (dir / "a").string(), "--seed", "1", "--now", now}), 0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Main({"screenshot", "--out", (dir / "shot.png").string(), "--frames", "30", "--data-dir",
                    (dir / "b").string(), "--seed", "1", "--now", now}),
              0);
    testing::internal::GetCapturedStdout();
    SDL_Surface* a = IMG_Load((dir / "script.png").string().c_str());
    SDL_Surface* b = IMG_Load((dir / "shot.png").string().c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    ASSERT_EQ(a->format->format, b->format->format);
    bool same = true;
    for (int y = 0; y < a->h && same; ++y) {
        same = std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                           static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * a->format->BytesPerPixel) == 0;
    }
    EXPECT_TRUE(same) << "the two commands drew the first screen differently";
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace mg::app
