// A new player's first minutes played through `mousegang script` on the real session, the way a
// player taps: recruit and wait for the queue, put the soldiers in the team, level a training,
// win 1-1 for the first deed, level the industry it opens, buy and sell a good, and open an
// item's detail. The dumped state shows each change and the scene's texts show it on screen.
#include "AppTestSupport.h"
#include "app/Commands.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Plays one script through mg::app::Main inside the test process, then judges the run by the JSON
// files it leaves. The {dir} marks are filled in before the script is written to disk, so scenes
// and the state dump land in the test's own directory. Scene files catch a screen while it is
// open, since later commands close it; the dump comes last and holds the final state. The steps
// build on one another: the soldiers must join the team before the fight, and the win must come
// before the industry can be levelled.
constexpr const char* kPlay = R"(frames 10
click UGUI/Panels/MainPanel/Buttons/HeadQuartersbtn
frames 20
click UGUI/Panels/HeadQuartersPanel/Soldiers/List/Content/Row0/recruitBtn
frames 20
click UGUI/Popups/SliderPop/Window/confirmBtn
frames 120 2
click UGUI/Panels/HeadQuartersPanel/Soldiers/List/Content/Row0/inBtn
frames 20
click UGUI/Popups/SliderPop/Window/confirmBtn
frames 20
click UGUI/Panels/HeadQuartersPanel/tabs/Tab2
frames 20
click UGUI/Panels/HeadQuartersPanel/Trainings/List/Content/Row0/levelBtn
frames 20
scene {dir}/headquarters.json
click UGUI/Panels/HeadQuartersPanel/TitleBar/backBtn
frames 20
click UGUI/Panels/MainPanel/Buttons/Campaignbtn
frames 30
click UGUI/Panels/CampaignPanel/List/Content/Row0/Levels/Level1
frames 30
click UGUI/Popups/LevelPop/Window/fightBtn
frames 1200
scene {dir}/result.json
click UGUI/Popups/FightResultPop/Window/closeBtn
frames 20
click UGUI/Panels/CampaignPanel/TitleBar/backBtn
frames 20
click UGUI/Panels/MainPanel/Buttons/Businessbtn
frames 30
click UGUI/Panels/BusinessPanel/List/Content/Row0/levelBtn
frames 20
click UGUI/Panels/BusinessPanel/tabs/Tab2
frames 20
click UGUI/Panels/BusinessPanel/Market/List/Content/Row0/buyBtn
frames 20
click UGUI/Popups/SliderPop/Window/plusBtn
click UGUI/Popups/SliderPop/Window/confirmBtn
frames 20
click UGUI/Panels/BusinessPanel/Market/List/Content/Row0/sellBtn
frames 20
click UGUI/Popups/SliderPop/Window/minusBtn
click UGUI/Popups/SliderPop/Window/confirmBtn
frames 20
scene {dir}/market.json
click UGUI/Panels/BusinessPanel/TitleBar/backBtn
frames 20
click UGUI/Panels/MainPanel/Buttons/WareHousebtn
frames 30
click UGUI/Panels/WarehousePanel/tabs/Tab2
frames 20
click UGUI/Panels/WarehousePanel/List/Content/Row0/Cell1/Item
frames 30
scene {dir}/detail.json
dump {dir}/state.json
)";

// Each search resumes after the inserted text, so a replacement that contains `what` is not
// expanded again: "a" to "aa" turns "aba" into "aabaa" and ends. `what` must not be empty, as an
// empty string matches at every position and the loop would not end.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// The text shown at `path` in a scene file, or "<none>".
std::string TextAt(const fs::path& scene, const std::string& path) {
    // The parser owns the parsed document and the string views point into it, so the match is
    // copied into a std::string before returning.
    simdjson::dom::parser parser;
    simdjson::dom::element doc = parser.load(scene.string());
    for (simdjson::dom::element node : doc["nodes"].get_array()) {
        std::string_view p = node["path"].get_string();
        std::string_view text;
        // Asking with an error code lets a node without a string text be passed over; the plain
        // conversions above throw instead.
        if (p == path && node["text"].get_string().get(text) == simdjson::SUCCESS) return std::string(text);
    }
    return "<none>";
}

// Every text shown under `prefix` in a scene file, joined by "|".
std::string TextsUnder(const fs::path& scene, const std::string& prefix) {
    simdjson::dom::parser parser;
    simdjson::dom::element doc = parser.load(scene.string());
    std::string all;
    for (simdjson::dom::element node : doc["nodes"].get_array()) {
        std::string_view p = node["path"].get_string();
        std::string_view text;
        bool visible = false;
        // rfind with position 0 tests only the start of the path. Unlike TextAt, this also
        // requires the node to be marked visible, so hidden texts stay out of the result.
        if (p.rfind(prefix, 0) == 0 && node["visible"].get_bool().get(visible) == simdjson::SUCCESS && visible &&
            node["text"].get_string().get(text) == simdjson::SUCCESS) {
            all += std::string(text) + "|";
        }
    }
    return all;
}

TEST(PlayByScript, ANewPlayersFirstMinutesShowInTheStateAndOnScreen) {
    const fs::path dir = mg::app::test::Fresh("play_by_script");
    fs::create_directories(dir);
    mg::app::test::EnvVar config("XDG_CONFIG_HOME", (dir / "config").c_str());
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before Main opens it.
    std::ofstream(dir / "play.txt") << Replace(kPlay, "{dir}", dir.string());
    testing::internal::CaptureStderr();
    const int rc = mg::app::Main({"script", "--skip-start", (dir / "play.txt").string(), "--data-dir", (dir / "data").string(),
                                  "--now", "2026-03-14 09:30:00", "--seed", "1"});
    // Fetched before the exit code is checked, which ends the capture and gives the failure
    // message its text.
    const std::string err = testing::internal::GetCapturedStderr();
    // Shows at most the last 2000 characters: 5000 captured start at 3000, and 1500 start at 0.
    // The size check keeps the unsigned subtraction from wrapping.
    ASSERT_EQ(rc, 0) << err.substr(err.size() > 2000 ? err.size() - 2000 : 0);

    simdjson::dom::parser parser;
    simdjson::dom::element state = parser.load((dir / "state.json").string());
    // Ten soldiers to start with and the 90 the chooser suggests for a whole team, all moved in.
    EXPECT_EQ(int64_t(state["Soldiers"]["1001"]["BattleNum"]), 100);
    // The 10 starting soldiers and 90 recruits all moved to the team's 100, leaving no reserve.
    EXPECT_EQ(int64_t(state["Soldiers"]["1001"]["Num"]), 0);
    EXPECT_EQ(int64_t(state["SoldierTrain"]["1"]["Level"]), 1);
    EXPECT_TRUE(bool(state["LevelList"]["1001"]["isCompleted"]));
    EXPECT_TRUE(bool(state["IndustryList"]["1"]["isUnlock"])) << "1-1 pays the first deed";
    EXPECT_EQ(int64_t(state["IndustryList"]["1"]["level"]), 1);
    EXPECT_EQ(int64_t(state["GoodsList"]["1"]["Num"]), 1) << "two bought, one sold";
    // Counts purchases, so selling one does not lower it: it stays at 2 while the stock drops to
    // 1. The market's limit text below shows the same 2.
    EXPECT_EQ(int64_t(state["GoodsList"]["1"]["CurrentNumMax"]), 2);

    EXPECT_EQ(TextAt(dir / "headquarters.json", "UGUI/Panels/HeadQuartersPanel/Trainings/List/Content/Row0/Name"),
              "街头小弟·刀法  Lv.1/60");
    EXPECT_NE(TextAt(dir / "headquarters.json", "UGUI/Panels/HeadQuartersPanel/Team/Text").find("已上阵 100/100"), std::string::npos);
    EXPECT_EQ(TextAt(dir / "result.json", "UGUI/Popups/FightResultPop/Window/Title"), "胜利");
    const std::string held = TextAt(dir / "market.json", "UGUI/Panels/BusinessPanel/Market/List/Content/Row0/Held");
    // Only the start of the text is compared, so whatever follows the count is left open.
    EXPECT_EQ(held.rfind("持有 1", 0), 0u) << held;
    EXPECT_EQ(TextAt(dir / "market.json", "UGUI/Panels/BusinessPanel/Market/List/Content/Row0/Limit"), "本期限购：2/500");
    EXPECT_EQ(TextAt(dir / "market.json", "UGUI/Panels/BusinessPanel/List/Content/Row0/Name"), "鼠街小吃摊  Lv.1/30");
    const std::string detail = TextsUnder(dir / "detail.json", "UGUI/Popups/GeneralItemDetialPop/");
    EXPECT_NE(detail.find("钻石"), std::string::npos) << detail;
    // Reached only when the exit code was 0: a failed ASSERT returns earlier and leaves the script
    // and its output on disk to look at.
    fs::remove_all(dir);
}

}  // namespace
