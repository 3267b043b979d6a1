// What the fight pop-up shows: actor placement, the side panels, damage numbers and the
// cloud's timeline.
#include <gtest/gtest.h>

#include "battle/FightActorPlacement.h"
#include "battle/FightPop.h"
#include "battle/FightTestSupport.h"
#include "host/Log.h"
#include "host/Random.h"

namespace mg {
namespace {

using test::Frames;
using test::kFrame;

// ---- Actor placement ---------------------------------------------------------------------

struct PlacementCase {
    const char* name;
    std::vector<int32_t> nums;          // group sizes in list order (ids 1, 2, 3 ...)
    std::vector<int32_t> idsBySlot;     // the soldier id in each filled slot
};

class FightPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FightPlacementTest, Places) {
    const PlacementCase& c = GetParam();
    std::vector<FightBase> groups;
    for (size_t i = 0; i < c.nums.size(); ++i) groups.push_back({static_cast<int32_t>(i + 1), c.nums[i]});
    std::vector<int32_t> ids;
    int32_t expectedSlot = 0;
    for (const FightActorSlot& s : FightActorPlacement::Place(groups)) {
        EXPECT_EQ(s.slot, expectedSlot++);
        EXPECT_EQ(groups[s.group].id, s.soldierId);
        ids.push_back(s.soldierId);
    }
    EXPECT_EQ(ids, c.idsBySlot);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FightPlacementTest,
    ::testing::Values(PlacementCase{"HundredTwentySixtyTen", {10, 60, 120}, {3, 3, 3, 2, 2}},
                      PlacementCase{"SizeBoundaries", {49, 50, 99}, {3, 3, 2, 2, 1}},
                      PlacementCase{"HundredGetsThree", {100, 1}, {1, 1, 1, 2}},
                      PlacementCase{"EmptyGroupsGetNone", {0, 0, 3}, {3}},
                      PlacementCase{"AtMostFiveForManySmallGroups", {1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3}},
                      PlacementCase{"BigGroupStopsAtSlotFour", {300, 300}, {1, 1, 1, 2, 2}},
                      PlacementCase{"EqualGroupsKeepListOrder", {5, 5}, {1, 2}},
                      PlacementCase{"NoGroups", {}, {}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// ---- The pop-up's model ------------------------------------------------------------------

class FightPopTest : public ::testing::Test {
protected:
    FightInput Input() {
        FightInput in;
        in.index = 7;
        in.m_attack = 100;
        in.m_hp = 200;
        in.AddPlayerGroup(1001, 120, 1.0f, 1.0f, "CatA");
        in.AddPlayerGroup(1002, 60, 1.0f, 1.0f, "CatB");
        in.AddPlayerGroup(1003, 10, 1.0f, 1.0f, "CatC");
        in.AddEnemyGroup(2001, 40, 2.0f, 10.0f, "RatA");  // 400 hp, 80 attack
        return in;
    }

    host::Log log;
    host::ScriptedRandom random;
    test::RecordingReport report;
};

TEST_F(FightPopTest, SetUpFillsPanelsAndActors) {
    FightPop pop(random, log);
    pop.ApplyInfo(Input());
    EXPECT_EQ(pop.player.Camp, 1);
    EXPECT_EQ(pop.player.attack_text, "100");
    EXPECT_EQ(pop.player.hp_text, "200");
    EXPECT_EQ(pop.player.maxhp, 200);
    EXPECT_EQ(pop.enemy.attack_text, "80");
    EXPECT_EQ(pop.enemy.maxhp, 400);
    EXPECT_FLOAT_EQ(pop.enemy.hp_slider, 1.0f);
    ASSERT_EQ(pop.m_SkeList.size(), 5u);
    EXPECT_EQ(pop.m_SkeList[0].Spine, "CatA");
    EXPECT_EQ(pop.m_SkeList[3].Spine, "CatB");
    EXPECT_EQ(pop.m_SkeList[4].slot, 4);
    ASSERT_EQ(pop.e_SkeList.size(), 1u);
    EXPECT_EQ(pop.e_SkeList[0].Spine, "RatA");
    EXPECT_THROW(pop.ApplyInfo(Input()), std::logic_error);
}

TEST_F(FightPopTest, HitsRefreshThePanelsAndFloatNumbersAboveThem) {
    FightPop pop(random, log);
    pop.enemy.localPosition = {300.0f, 40.0f, 0.0f};
    pop.player.localPosition = {-300.0f, 40.0f, 0.0f};
    pop.ApplyInfo(Input());
    random.Ints({100, 100});
    Frames(pop, 9);  // player's hit: 100 on the enemy, 10 soldiers of 10 hp
    EXPECT_EQ(pop.enemy.hp_text, "300");
    EXPECT_EQ(pop.enemy.attack_text, "60");
    EXPECT_FLOAT_EQ(pop.enemy.hp_slider, 0.75f);
    ASSERT_EQ(pop.damageNums.size(), 1u);
    const DamageNumItem& number = pop.damageNums[0];
    EXPECT_EQ(number.text, "-100");
    EXPECT_TRUE(number.visible);
    EXPECT_EQ(number.color, (std::array<float, 4>{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(number.Place(), (FightVec3{300.0f, 140.0f, 0.0f}));
    pop.Update(kFrame);  // enemy's hit: 60 on the player
    ASSERT_EQ(pop.damageNums.size(), 2u);
    EXPECT_EQ(pop.damageNums[1].text, "-60");
    EXPECT_EQ(pop.damageNums[1].Place(), (FightVec3{-300.0f, 140.0f, 0.0f}));
    EXPECT_EQ(pop.player.hp_text, "140");
    EXPECT_FLOAT_EQ(pop.player.hp_slider, 0.7f);
    // The first number rises 50 over a second, then fades over the next.
    EXPECT_FLOAT_EQ(pop.damageNums[0].Position().y, 140.0f + 12.5f);
    Frames(pop, 3);
    EXPECT_FLOAT_EQ(pop.damageNums[0].Position().y, 190.0f);
    EXPECT_FLOAT_EQ(pop.damageNums[0].Alpha(), 1.0f);
    Frames(pop, 2);
    EXPECT_FLOAT_EQ(pop.damageNums[0].Alpha(), 0.5f);
    Frames(pop, 2);
    EXPECT_TRUE(pop.damageNums[0].Done());
}

TEST_F(FightPopTest, BarOfASideWithoutHitPointsIsEmpty) {
    FightInput in = Input();
    in.enemyGroups.clear();
    in.e_hp = 0;
    in.e_attack = 0;
    FightPop pop(random, log);
    pop.SetReport(&report);
    std::vector<std::string> order;
    pop.SetClosePage([&] { order.push_back(report.calls.empty() ? "closed first" : "reported first"); });
    pop.ApplyInfo(in);
    random.Ints({90});
    Frames(pop, 9);
    EXPECT_EQ(pop.enemy.hp_text, "-90");
    EXPECT_FLOAT_EQ(pop.enemy.hp_slider, 0.0f);
    Frames(pop, 6);
    EXPECT_EQ(order, std::vector<std::string>{"closed first"});
    ASSERT_EQ(report.calls.size(), 1u);
    EXPECT_TRUE(report.calls[0].win);
}

std::vector<std::string> Describe(const std::vector<FightCue>& cues, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < cues.size(); ++i) {
        const FightCue& c = cues[i];
        std::string s;
        switch (c.kind) {
            case FightCueKind::CloudCreate: s = "create " + c.animation; break;
            case FightCueKind::CloudPlay: s = "cloud " + c.animation; break;
            case FightCueKind::ClearAnimations: s = "clear"; break;
            case FightCueKind::PlayOnce: s = "once " + c.animation; break;
            case FightCueKind::PlayLoop: s = "loop " + c.animation; break;
            case FightCueKind::MoveToFumes: s = "to-fumes"; break;
            case FightCueKind::MoveToSlot: s = "to-slot"; break;
        }
        if (c.camp != 0) s += " " + std::to_string(c.camp) + "/" + std::to_string(c.index);
        if (c.delay > 0.0f) s += " +" + std::to_string(static_cast<int>(c.delay * 100.0f + 0.5f));
        if (c.duration > 0.0f) s += c.easeOutCubic ? " 0.3 cubic" : " 0.3";
        out.push_back(s);
    }
    return out;
}

TEST_F(FightPopTest, CloudPhasesDriveTheActors) {
    FightInput in = Input();
    in.playerGroups.resize(1);
    in.playerGroups[0].num = 30;  // one player actor, one enemy actor
    in.AddEnemyGroup(2002, 5, 1.0f, 1.0f);  // a second enemy actor, index 1
    FightPop pop(random, log);
    pop.ApplyInfo(in);
    Frames(pop, 5);  // 1.25 s: the cloud starts and is created once
    EXPECT_TRUE(pop.Sim().State().FumesShow);
    EXPECT_EQ(pop.cloud.Phase(), FumesPhase::Playing);
    EXPECT_EQ(Describe(pop.cloud.Timeline()), (std::vector<std::string>{"create Particles/Fumes", "cloud idle"}));
    EXPECT_DOUBLE_EQ(pop.cloud.Timeline()[0].at, 1.25);

    size_t mark = pop.cloud.Timeline().size();
    pop.OnFumesEvent("jump");
    pop.OnActorEvent("go");
    pop.OnActorEvent("go");  // every actor's clip sends it; one flight is enough
    EXPECT_EQ(Describe(pop.cloud.Timeline(), mark),
              (std::vector<std::string>{"clear 1/0", "once jump 1/0", "clear 2/0", "once jump 2/0", "clear 2/1",
                                        "once jump 2/1 +5", "to-fumes 1/0 0.3 cubic", "to-fumes 2/0 0.3 cubic",
                                        "to-fumes 2/1 +5 0.3 cubic"}));
    mark = pop.cloud.Timeline().size();
    pop.OnFumesEvent("return");
    EXPECT_EQ(Describe(pop.cloud.Timeline(), mark),
              (std::vector<std::string>{"clear 1/0", "once return 1/0", "to-slot 1/0 0.3 cubic", "clear 2/0",
                                        "once return 2/0", "to-slot 2/0 0.3 cubic", "clear 2/1",
                                        "once return 2/1 +5", "to-slot 2/1 +5 0.3 cubic"}));
    EXPECT_TRUE(pop.Sim().State().FumesShow);
    mark = pop.cloud.Timeline().size();
    pop.OnFumesEvent("idle");
    EXPECT_FALSE(pop.Sim().State().FumesShow);
    EXPECT_EQ(Describe(pop.cloud.Timeline(), mark),
              (std::vector<std::string>{"loop idle 1/0", "loop idle 2/0", "loop idle 2/1"}));
}

TEST_F(FightPopTest, CloudRestartsOnlyAfterItsIdleEvent) {
    // Without the cloud's idle event the next turn does not start it again.
    {
        FightPop pop(random, log);
        pop.ApplyInfo(Input());
        random.Ints({90, 90, 90, 90});
        Frames(pop, 20);
        EXPECT_EQ(pop.cloud.Timeline().size(), 2u);
    }
    // A clip description times the events itself, as a headless run needs: the cloud plays
    // again every turn, without creating a second cloud. Its idle comes 1.25 s into the clip,
    // on the turn's last frame after the turn has reset, so it plays once a turn.
    FightPop pop(random, log);
    pop.ApplyInfo(Input());
    pop.SetCloudClip({{{0.1f, "jump"}, {0.6f, "return"}, {1.2f, "idle"}}, 0.2f});
    random.Ints({90, 90, 90, 90});
    Frames(pop, 20);
    size_t creates = 0;
    size_t plays = 0;
    size_t flights = 0;
    for (const FightCue& c : pop.cloud.Timeline()) {
        creates += c.kind == FightCueKind::CloudCreate;
        plays += c.kind == FightCueKind::CloudPlay;
        flights += c.kind == FightCueKind::MoveToFumes;
    }
    EXPECT_EQ(creates, 1u);
    EXPECT_EQ(plays, 2u);
    EXPECT_EQ(flights, 2u * 6u);  // five player actors and one enemy actor per turn
    EXPECT_FALSE(pop.Sim().State().FumesShow);
}

TEST_F(FightPopTest, ACloudThatIdlesEarlyStartsAgainInTheSameTurn) {
    // The cloud may start whenever the turn is past 1.1 s and no cloud is playing, so a clip
    // shorter than the rest of the turn plays twice in it.
    FightPop pop(random, log);
    pop.ApplyInfo(Input());
    pop.SetCloudClip({{{0.25f, "idle"}}, -1.0f});
    random.Ints({90, 90});
    Frames(pop, 10);
    size_t plays = 0;
    for (const FightCue& c : pop.cloud.Timeline()) plays += c.kind == FightCueKind::CloudPlay;
    EXPECT_EQ(plays, 3u);  // at 1.25 s, 1.75 s and 2.25 s
}

}  // namespace
}  // namespace mg
