// Session start: a new game's first state and the order of its steps, a loaded player that is
// not re-initialised, damaged saves (moved aside, backup used or a new game), and saving.
#include "RulesWorld.h"

#include "host/Files.h"
#include "rules/NumberText.h"
#include "state/SaveCodec.h"

#include <gmock/gmock.h>

#include <fstream>

using mg::NewPlayerStep;
using mg::OnlineStep;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// Binds every session step to a recorder that notes its name and what the player looked like.
struct StepRecorder {
    std::vector<std::string> order;

    // Call this once per manager, because a step that is already bound refuses a second binding.
    // The lambdas keep references to the recorder and the manager, so both must still exist when
    // Online runs.
    void BindAll(mg::MainManager& m) {
        auto& p = m;
        m.Steps().Bind(NewPlayerStep::MouseMatchSlots, [this, &p] {
            // The pool size and chapter are read at the moment the step runs. The recorded text
            // therefore shows which parts of the player were already filled in, as well as the
            // step's place in the order.
            order.push_back("MouseMatchSlots pools=" + std::to_string(p.Player().MouseMatchPool.size()) +
                            " chapter=" + std::to_string(p.Player().CurrentChapterID));
        });
        m.Steps().Bind(NewPlayerStep::DayTasks, [this, &p] {
            order.push_back("DayTasks chapter=" + std::to_string(p.Player().CurrentChapterID) +
                            " firstDraw=" + std::to_string(p.Player().isFirstDraw));
        });
        m.Steps().Bind(NewPlayerStep::Shop, [this] { order.push_back("ResetShop"); });
        m.Steps().Bind(NewPlayerStep::StarterMouse, [this, &p] {
            order.push_back("StarterMouse firstDraw=" + std::to_string(p.Player().isFirstDraw));
        });
        m.Steps().Bind(NewPlayerStep::Offers, [this, &p] {
            // Bounties are drawn with the attributes already built (OfferFreshValue).
            order.push_back("Offers fresh=" + mg::NumberText(p.PropertyNum(cfg::Property::OfferFreshValue)));
        });
        m.Steps().Bind(OnlineStep::OfflineCatchUp, [this] { order.push_back("OnlineGetFun"); });
        m.Steps().Bind(OnlineStep::DrawPools, [this] { order.push_back("InitPool"); });
        m.Steps().Bind(OnlineStep::Shop, [this] { order.push_back("ShopInit"); });
        m.Steps().Bind(OnlineStep::Tasks, [this] { order.push_back("TaskInit"); });
    }
};

// Replaces the whole content, and binary mode keeps the bytes as given. The stream closes on
// return, so the text is complete on disk before a manager reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

// Each recorded string pins a piece of state to a step. Chapter goes from 0 to 1 between
// MouseMatchSlots and DayTasks, and firstDraw from 0 to 1 between DayTasks and StarterMouse.
// Moving either assignment across a step changes the strings.
TEST(Session, FirstStartBuildsANewPlayerInOrder) {
    RulesWorld w;
    StepRecorder steps;
    steps.BindAll(w.M());
    w.M().Online();

    EXPECT_TRUE(w.log.Contains("找不到存档"));
    // OnlineGetFun is missing on purpose: a new player has no saved time to catch up from. The
    // other three online steps run for new and loaded players alike.
    EXPECT_THAT(steps.order, ElementsAre("MouseMatchSlots pools=4 chapter=0", "DayTasks chapter=1 firstDraw=0",
                                         "ResetShop", "StarterMouse firstDraw=1", "Offers fresh=5", "InitPool",
                                         "ShopInit", "TaskInit"));
    const mg::PlayerData& p = w.P();
    // Seed items carry their table values.
    ASSERT_NE(p.Package.Find(10004), nullptr);
    EXPECT_EQ(p.Package.Find(10004)->num, 3.0);
    EXPECT_EQ(p.Package.Find(10001)->Icon, "icon_10001");
    // Every soldier kind in table order; ten of 1001 in reserve, none in the team.
    ASSERT_EQ(p.Soldiers.size(), 2u);
    // Entries are compared by position because the map keeps insertion order, and the rebuild
    // withdraws soldiers in that order.
    EXPECT_EQ(p.Soldiers.Entries()[0].first, 1001);
    EXPECT_EQ(p.Soldiers.Entries()[1].first, 1002);
    EXPECT_EQ(p.Soldiers.Find(1001)->Num, 10);
    EXPECT_EQ(p.Soldiers.Find(1001)->BattleNum, 0);
    EXPECT_EQ(p.Soldiers.Find(1001)->Atk, 100.0f);  // attributes already built
    EXPECT_EQ(p.SoldierValueMax, 100);
    // All ten soldiers are in reserve, and the reserve has no weight in the team's value.
    EXPECT_EQ(p.SoldierValue, 0);
    ASSERT_EQ(p.MouseTrainList.size(), 2u);
    EXPECT_EQ(p.MouseTrainList.Entries()[0].first, 1);
    EXPECT_EQ(p.MouseTrainList.Entries()[1].first, 2);
    EXPECT_TRUE(p.MouseTrainList.Find(1)->isStart);
    EXPECT_THAT(p.MouseMatchPool, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(p.CurrentChapterID, 1);
    EXPECT_EQ(p.CurrentLevelID, 0);
    ASSERT_NE(p.ChapterList.Find(1), nullptr);
    EXPECT_TRUE(p.ChapterList.Find(1)->isUnlock);
    EXPECT_TRUE(p.isFirstDraw);
    // The time is set when the player is saved, so a game that has not been saved has none.
    EXPECT_FALSE(p.Time.has_value());
    // A missing save is normal on the first start. It is logged but shows the player no tip,
    // unlike a damaged one.
    EXPECT_TRUE(w.presentation.Empty());
}

// No step is bound in this world, so Online must pass over unbound steps without failing and still
// build the player's own data.
TEST(Session, NewGameRunsWithoutTheStepsOfLaterFamilies) {
    RulesWorld w;
    w.M().Online();
    EXPECT_EQ(w.P().Soldiers.Find(1001)->Num, 10);
    EXPECT_TRUE(w.P().MouseMatchList.empty());
    EXPECT_TRUE(w.P().MouseList.empty());
}

TEST(Session, StepsBindOnce) {
    mg::SessionSteps steps;
    steps.Bind(NewPlayerStep::Offers, [] {});
    EXPECT_TRUE(steps.IsBound(NewPlayerStep::Offers));
    EXPECT_FALSE(steps.IsBound(OnlineStep::DrawPools));
    // A second binding throws instead of replacing the first, so two owners of one step are
    // noticed at start-up.
    EXPECT_THROW(steps.Bind(NewPlayerStep::Offers, [] {}), std::logic_error);
    // An empty function is refused at binding time, although the step itself is still free.
    EXPECT_THROW(steps.Bind(OnlineStep::Tasks, nullptr), std::invalid_argument);
}

TEST(Session, LoadedPlayerIsNotReinitialised) {
    RulesWorld w;
    w.M().InitPlayer();
    w.P().mouseUid = 1234;
    w.P().GuideList = {1, 3};
    // These values differ from those of a new game, which has 10 soldiers and chapter 1. A
    // re-initialisation after loading would overwrite them and show up below.
    w.P().Soldiers.Find(1001)->Num = 7;
    w.P().CurrentChapterID = 2;
    w.M().OffLine();
    EXPECT_TRUE(w.log.Contains("记录时间2026-03-14 09:30:00"));

    // The second manager works on the same folder, so it finds the save just written. The first
    // player stays in memory for the comparison at the end.
    auto next = w.Restart();
    StepRecorder steps;
    steps.BindAll(*next);
    // Drops the first session's lines, so the matches below can come from this Online alone.
    w.log.ClearCapture();
    next->Online();
    EXPECT_TRUE(w.log.Contains("读取playerdata"));
    EXPECT_TRUE(w.log.Contains(next->path()));
    // None of the new-player steps appear, and the offline catch-up runs ahead of the pools, shop
    // and tasks.
    EXPECT_THAT(steps.order, ElementsAre("OnlineGetFun", "InitPool", "ShopInit", "TaskInit"));
    EXPECT_EQ(next->Player().mouseUid, 1234);
    EXPECT_THAT(next->Player().GuideList, ElementsAre(1, 3));
    EXPECT_EQ(next->Player().Soldiers.Find(1001)->Num, 7);
    EXPECT_EQ(next->Player().CurrentChapterID, 2);
    EXPECT_EQ(next->Player().Time, "2026-03-14 09:30:00");
    EXPECT_EQ(next->Player(), w.P());
    EXPECT_TRUE(w.presentation.Empty());
}

TEST(Session, SavePathIsTheDataFolderFile) {
    RulesWorld w;
    EXPECT_EQ(w.M().path(), (w.folder / "PlayerData.json").string());
    w.M().OffLine();
    EXPECT_TRUE(std::filesystem::exists(w.M().path()));
}

TEST(Session, DamagedSaveIsSetAsideAndTheBackupUsed) {
    RulesWorld w;
    w.M().InitPlayer();
    w.P().mouseUid = 1100;
    w.M().OffLine();  // the save that becomes the backup
    w.P().mouseUid = 1200;
    // The second save pushes the first one into the backup. From here the main file holds 1200 and
    // the backup 1100.
    w.M().OffLine();
    WriteText(w.M().path(), R"({"mouseUid": 1300, "Package": {"10001": )");  // cut off mid-write

    auto next = w.Restart();
    StepRecorder steps;
    steps.BindAll(*next);
    next->Online();
    // 1100 is the state one save earlier. It is neither the 1200 that the damaged text overwrote
    // nor the 1300 readable at the start of that text, so nothing is salvaged from a broken file.
    EXPECT_EQ(next->Player().mouseUid, 1100);
    // A player restored from the backup counts as loaded, so no new-player step runs over it.
    EXPECT_THAT(steps.order, ElementsAre("OnlineGetFun", "InitPool", "ShopInit", "TaskInit"));
    ASSERT_EQ(w.presentation.Tips().size(), 1u);
    EXPECT_THAT(w.presentation.Tips()[0], testing::HasSubstr("已从备份恢复"));
    // The damaged text is kept beside the save, not lost.
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.folder)) {
        // Matches the start of the name, since what follows "broken-" differs from one file to the
        // next.
        if (entry.path().filename().string().find("PlayerData.json.broken-") == 0) ++asides;
    }
    EXPECT_EQ(asides, 1);
}

TEST(Session, DamagedSaveWithoutBackupStartsANewGame) {
    RulesWorld w;
    WriteText(w.folder / "PlayerData.json", "{not json");
    StepRecorder steps;
    steps.BindAll(w.M());
    w.M().Online();
    EXPECT_EQ(steps.order.front(), "MouseMatchSlots pools=4 chapter=0");
    EXPECT_EQ(w.P().Soldiers.Find(1001)->Num, 10);
    ASSERT_EQ(w.presentation.Tips().size(), 1u);
    EXPECT_THAT(w.presentation.Tips()[0], testing::HasSubstr("将开始新的游戏"));
    // The damaged file has been moved away and Online does not write a new one. The save appears
    // again with the next OffLine.
    EXPECT_FALSE(std::filesystem::exists(w.folder / "PlayerData.json"));
}

TEST(Session, SaveHoldingNoPlayerStartsANewGame) {
    for (const char* text : {"null", ""}) {
        // Each text gets its own world and folder, so no file from the previous round can serve as
        // save or backup.
        RulesWorld w;
        WriteText(w.folder / "PlayerData.json", text);
        w.M().Online();
        // The text null is well-formed JSON that holds no player. Parsing alone does not reveal
        // this, so Online checks for a missing player as well and then builds a new game.
        EXPECT_TRUE(w.log.Contains("Player 为空")) << '"' << text << '"';
        EXPECT_EQ(w.P().Soldiers.Find(1001)->Num, 10) << '"' << text << '"';
    }
}

TEST(Session, SavedFileReadsBackAsThePlayer) {
    RulesWorld w;
    w.M().InitPlayer();
    w.M().AddItem(20001, 4);
    w.M().OffLine();
    const auto text = host::ReadTextFile(w.M().path());
    // Stops the test here when the file cannot be read, because the optional is dereferenced
    // below.
    ASSERT_TRUE(text.has_value());
    mg::PlayerData read;
    mg::SaveCodec codec;
    ASSERT_TRUE(codec.Read(*text, read).ok);
    // Compares the whole player, so a field that takes part in the comparison but is not saved
    // makes this fail once its value differs from the default.
    EXPECT_EQ(read, w.P());
}

TEST(Session, GuideProgress) {
    RulesWorld w;
    EXPECT_FALSE(w.M().IsGuideDone(2));
    w.M().HandleGuideDone(2);
    w.M().HandleGuideDone(2);  // not de-duplicated
    EXPECT_TRUE(w.M().IsGuideDone(2));
    EXPECT_FALSE(w.M().IsGuideDone(1));
    // Every call appends, so the length of the list is not the number of different guides done.
    // IsGuideDone needs a single match.
    EXPECT_THAT(w.P().GuideList, ElementsAre(2, 2));
}
