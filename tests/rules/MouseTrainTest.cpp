// Mouse training: starting, the run's end with three candidates from the slot's pool (also
// through the frame tick), adopting candidates for diamonds, and the video-paid start of slot 2.
#include "MouseTestDocs.h"

#include "rules/GamerManager.h"
#include "rules/MouseTrainRules.h"
#include "rules/ScriptedVideo.h"

#include <gmock/gmock.h>

using mg::test::EventCounter;
using mg::test::MouseDocs;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {

// The rolls of one mouse after its star: sex, name, show attribute and base, four times base
// and growth, skin; the lowest value of every range of grade `star` of the fixture.
std::vector<int> LowestRolls(int star) {
    // These three arrays repeat MinBaseProperty, MinGrowProperty and MinBaseShowProperty of
    // kTestMouseConst; change them together, or the rolls stop being the lower bounds.
    const int base[] = {1, 10, 20};
    const int grow[] = {1, 2, 3};
    const int show[] = {1, 4, 8};
    const int s = star - 1;
    // The order is the order in which the rules draw, so a swapped pair would feed a base value
    // into a growth roll. Star 2 gives 0, 0, 1, 4, then 10, 2 four times, then 1: thirteen draws.
    return {0, 0, 1, show[s], base[s], grow[s], base[s], grow[s], base[s], grow[s], base[s], grow[s], 1};
}

// Queues one Ints call per value, since each roll of a mouse is a separate draw.
void Script(RulesWorld& w, const std::vector<int>& values) {
    for (const int v : values) w.random.Ints({v});
}

}  // namespace

TEST(MouseTrain, StartAndFinishFlipTheSlot) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    EventCounter events(w.M().MouseTrainEvent);
    // A leftover time, so that the zero expected after the start proves a reset and not just the
    // initial value.
    w.P().MouseTrainList.Find(1)->TrainTime = 12.0f;
    w.M().StartMouseTrain(1);
    // The reference is kept across FinishMouseTrain, so the later checks read the live slot and
    // not a copy.
    const mg::MouseTrainBase& slot = *w.P().MouseTrainList.Find(1);
    EXPECT_TRUE(slot.isTraining);
    EXPECT_FALSE(slot.isStart);
    EXPECT_EQ(slot.TrainTime, 0.0f);
    w.M().FinishMouseTrain(1);
    EXPECT_FALSE(slot.isTraining);
    EXPECT_TRUE(slot.isStart);
    // One event from the start and one from the finish.
    EXPECT_EQ(events.Count(), 2);
    // An unknown slot id throws; it doesn't create a slot on demand.
    EXPECT_THROW(w.M().StartMouseTrain(7), std::out_of_range);
}

TEST(MouseTrain, FinishedRunOffersThreeCandidatesFromThePool) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    w.M().StartMouseTrain(1);
    // Slot 1's pool: star 1 weight 60, star 2 weight 40.
    for (const int pick : {60, 61, 100}) {
        // The star is drawn before the mouse's own rolls. The picks sit on the edges of the
        // weights: 60 is the last point of star 1, 61 the first of star 2 and 100 the end of the
        // total.
        w.random.Ints({pick});
        Script(w, LowestRolls(pick <= 60 ? 1 : 2));
    }
    // Counting begins after StartMouseTrain, so the single event expected below belongs to
    // BuildMouseTrain alone.
    EventCounter events(w.M().MouseTrainEvent);
    w.M().BuildMouseTrain(1);
    // Three candidates of one star pick and thirteen rolls use exactly 42 values; a leftover would
    // mean that a roll was skipped.
    EXPECT_EQ(w.random.IntsLeft(), 0u);

    const mg::MouseTrainBase& slot = *w.P().MouseTrainList.Find(1);
    EXPECT_TRUE(w.P().isMouseTrainFinish);
    EXPECT_FALSE(slot.isTraining);
    // Unlike FinishMouseTrain, which sets isStart, building the candidates leaves it cleared.
    EXPECT_FALSE(slot.isStart);
    EXPECT_EQ(slot.TrainTime, 0.0f);
    ASSERT_EQ(slot.mouses.size(), 3u);
    std::vector<int32_t> stars;
    // An empty place is recorded as star 0, so a missing candidate fails the comparison below
    // without being dereferenced.
    for (const auto& mouse : slot.mouses) stars.push_back(mouse ? mouse->Star : 0);
    EXPECT_THAT(stars, ElementsAre(1, 2, 2));
    EXPECT_EQ(slot.mouses[1]->Propertys.Find(cfg::mouse::MouseProperty::Conflict)->Value, 10);
    EXPECT_EQ(events.Count(), 1);
    EXPECT_TRUE(w.P().MouseList.empty());  // candidates are not owned yet

    // The reset empties the places but keeps all three, so indexes into the list stay valid.
    w.M().ResetMouseTrian(1);
    ASSERT_EQ(slot.mouses.size(), 3u);
    for (const auto& mouse : slot.mouses) EXPECT_FALSE(mouse.has_value());
}

TEST(MouseTrain, OtherSlotsFinishWithThreeEmptyPlaces) {
    RulesWorld w(MouseDocs());
    w.P().MouseTrainList.Set(3, mg::MouseTrainBase());
    w.M().StartMouseTrain(3);
    // No random values are scripted here: a slot other than 1 and 2 gets its empty places without
    // drawing.
    w.M().BuildMouseTrain(3);
    const mg::MouseTrainBase& slot = *w.P().MouseTrainList.Find(3);
    ASSERT_EQ(slot.mouses.size(), 3u);
    for (const auto& mouse : slot.mouses) EXPECT_FALSE(mouse.has_value());
    EXPECT_TRUE(w.P().isMouseTrainFinish);
}

TEST(MouseTrain, TheTickFinishesARunThatEndedWhileAway) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    // Starting sets TrainTime to zero, so it must come before the elapsed time is written below.
    w.M().StartMouseTrain(2);
    mg::GamerManager gamer(w.M());
    // The tick only reports the slot whose run is over; building the candidates is left to this
    // callback.
    gamer.SetTrainingDone([&w](int32_t slotId) { w.M().BuildMouseTrain(slotId); });
    gamer.Init();
    // As the catch-up leaves it: the whole absence already counted.
    w.P().MouseTrainList.Find(2)->TrainTime = 700.0f;
    // All draws must be queued before the tick, because the callback builds the mice inside it.
    // The 700 seconds already exceed MouseTarinTime, 600, so one short frame is enough.
    for (int k = 0; k < 3; ++k) {
        w.random.Ints({1});  // slot 2's pool: star 2 first
        Script(w, LowestRolls(2));
    }
    gamer.Tick(0.016f);
    const mg::MouseTrainBase& slot = *w.P().MouseTrainList.Find(2);
    EXPECT_FALSE(slot.isTraining);
    ASSERT_EQ(slot.mouses.size(), 3u);
    for (const auto& mouse : slot.mouses) EXPECT_EQ(mouse->Star, 2);
}

TEST(MouseTrain, AdoptingPaysDiamondsByStarOnce) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    mg::MouseTrainBase& slot = *w.P().MouseTrainList.Find(1);
    // Place 1 stays empty on purpose, for the refusal checked at the end.
    slot.mouses = std::vector<std::optional<mg::MouseBase>>(3);
    slot.mouses[0] = mg::test::MouseWith(1, 1, 1, 1);
    slot.mouses[0]->Star = 3;
    slot.mouses[2] = mg::test::MouseWith(1, 1, 1, 1);
    slot.mouses[2]->Star = 2;
    mg::test::ScriptedVideo video;
    video.answer = true;
    mg::MouseTrainRules rules(w.M(), video);

    // One diamond short: MouseTrainCostItem is {10, 20, 40} by star, so three stars cost 40.
    w.P().Package.Find(10002)->num = 39;
    EXPECT_FALSE(rules.Adopt(1, 0));  // 40 diamonds for three stars
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("item10002不足"));
    EXPECT_TRUE(slot.mouses[0].has_value());

    ASSERT_TRUE(rules.Adopt(1, 2));
    // Two stars cost 20, and 39 - 20 = 19. The refused attempt before took nothing.
    EXPECT_EQ(w.M().ItemNum(10002), 19.0);
    // The first mouse adopted into an empty roster gets key 1000.
    ASSERT_TRUE(w.P().MouseList.Contains(1000));
    EXPECT_EQ(w.P().MouseList.Find(1000)->Star, 2);
    EXPECT_FALSE(slot.mouses[2].has_value());
    // Adopting empties the place, which is what stops a second payment and a duplicate mouse.
    EXPECT_FALSE(rules.Adopt(1, 2));  // taken already
    EXPECT_FALSE(rules.Adopt(1, 1));  // an empty place
    EXPECT_EQ(w.P().MouseList.size(), 1u);
    EXPECT_EQ(w.M().ItemNum(10002), 19.0);
}

TEST(MouseTrain, AVideoResultAfterTheScreenIsGoneChangesNothing) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    // No answer is set, so the result stays pending until Finish is called.
    mg::test::ScriptedVideo video;
    {
        // The inner scope destroys the rules while the video is still pending; its late result
        // must not reach the dead object.
        mg::MouseTrainRules rules(w.M(), video);
        rules.StartVideoTrain();
    }
    video.Finish(true);
    // Still the full count of APMouseTarinCountMax, 3.
    EXPECT_EQ(w.P().MouseADTrainNum, 3);
    EXPECT_FALSE(w.P().MouseTrainList.Find(2)->isTraining);
}

TEST(MouseTrain, VideoStartSpendsACharge) {
    RulesWorld w(MouseDocs());
    w.M().InitMouseTrain();
    mg::test::ScriptedVideo video;
    video.answer = true;
    mg::MouseTrainRules rules(w.M(), video);
    const mg::MouseTrainBase& slot = *w.P().MouseTrainList.Find(2);

    // Two failures in turn: no video ready, then a video that is not watched to the end. Each
    // gives its own tip, and neither costs a charge or starts the slot.
    video.ready = false;
    rules.StartVideoTrain();
    video.ready = true;
    video.answer = false;
    rules.StartVideoTrain();
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("广告还没准备好", "广告播放失败！"));
    // The attempt without a ready video is recorded as a scenario too, although it doesn't count
    // in shows.
    EXPECT_THAT(video.scenarios, ElementsAre(cfg::AdScenario::MouseTrain, cfg::AdScenario::MouseTrain));
    EXPECT_EQ(w.P().MouseADTrainNum, 3);
    EXPECT_FALSE(slot.isTraining);

    video.answer = true;
    rules.StartVideoTrain();
    EXPECT_EQ(w.P().MouseADTrainNum, 2);
    EXPECT_TRUE(slot.isTraining);
    // A running slot cannot be started again, so no video (and no charge) is spent on it.
    rules.StartVideoTrain();
    EXPECT_EQ(video.shows, 2);
    EXPECT_EQ(w.P().MouseADTrainNum, 2);

    // Frees the slot first, so that the missing charge is the only reason left for the refusal
    // below.
    w.M().FinishMouseTrain(2);
    w.P().MouseADTrainNum = 0;
    rules.StartVideoTrain();
    EXPECT_EQ(video.shows, 2);
    EXPECT_FALSE(slot.isTraining);

    // The free start uses slot 1 and works with no charges left.
    rules.StartFreeTrain();
    EXPECT_TRUE(w.P().MouseTrainList.Find(1)->isTraining);
}
