/*
 * Checks the easing curves and then the tweens that use them, which move nodes and fade groups as
 * a runner steps time forward. A tween is made by a factory, handed to the runner, and may still
 * be given a delay, curve or callback before the next step. Finished and killed tweens leave the
 * runner, which the tests see through its count.
 */
#include "host/anim/Easing.h"
#include "host/anim/TweenRunner.h"
#include "host/anim/Tweens.h"
#include "host/ui/Node.h"
#include "host/ui/TransparencyGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

void StepFrames(TweenRunner& runner, int frames, float dt) {
    for (int i = 0; i < frames; ++i) runner.Step(dt);
}

TEST(EasingTest, CurvesStartAtZeroEndAtOneAndOutCubicLeadsLinear) {
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InCubic, Ease::InOutCubic,
                   Ease::OutSine, Ease::OutBack}) {
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
    }
    // Out-cubic is 1 - (1 - t)^3, so halfway gives 1 - 0.125 = 0.875, ahead of the linear 0.5.
    // Names are matched by exact case, and an unknown one yields nullopt.
    EXPECT_NEAR(Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6f);
    EXPECT_EQ(ParseEase("outCubic"), Ease::OutCubic);
    EXPECT_EQ(ParseEase("OutCubic"), std::nullopt);
}

TEST(TweenTest, MoveToStartsFromWhereTheNodeIsWhenItBegins) {
    Node node("N");
    TweenRunner runner;
    runner.Play(Tweens::MoveTo(node, {100, 0}, 1.0f))->SetDelay(0.5f);
    node.rect.localPosition = {50, 0};  // moved before the tween begins
    StepFrames(runner, 5, 0.1f);
    EXPECT_FLOAT_EQ(node.rect.localPosition.x, 50);
    // The delay ends at 0.5 s, where the start is read as 50. Half the duration later the node is
    // midway from 50 to 100, at 75. Had the start been taken when the tween was made, x would be
    // 50 here.
    StepFrames(runner, 5, 0.1f);
    EXPECT_NEAR(node.rect.localPosition.x, 75, 1e-3);
    StepFrames(runner, 10, 0.1f);
    EXPECT_FLOAT_EQ(node.rect.localPosition.x, 100);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(TweenTest, RelativeMovesAddUpWithMovesAlreadyRunning) {
    Node node("Row");
    TweenRunner runner;
    runner.Play(Tweens::MoveBy(node, {0, 100}, 0.2f));
    runner.Step(0.1f);
    // Begins while the first move stands at 50. Each move must add only its own change per step:
    // 100 + 60 = 160. Writing start plus offset would end at 50 + 60 = 110.
    runner.Play(Tweens::MoveBy(node, {0, 60}, 0.2f));
    StepFrames(runner, 4, 0.1f);
    EXPECT_NEAR(node.rect.localPosition.y, 160, 1e-3);
}

TEST(TweenTest, SequencesAppendJoinAndCompleteWithTheirCallbacks) {
    Node node("N");
    auto& group = node.AddComponent<TransparencyGroup>();
    group.alpha = 0;
    std::vector<std::string> log;
    TweenRunner runner;
    auto seq = Tweens::MakeSequence();
    seq->Append(Tweens::MoveBy(node, {0, 100}, 1.0f));
    // Join runs beside the tween appended last and adds no length. The callback takes no time
    // either, so the total is 1 + 0.5 + 1 = 2.5 s.
    seq->Join(Tweens::FadeTo(node, 1.0f, 1.0f));
    seq->AppendCallback([&] { log.push_back("middle"); });
    seq->AppendInterval(0.5f);
    seq->Append(Tweens::MoveTo(node, {0, 0}, 1.0f));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->TotalDuration(), 2.5f);
    runner.Play(seq);

    runner.Step(0.5f);
    EXPECT_NEAR(node.rect.localPosition.y, 50, 1e-3);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-3);
    EXPECT_TRUE(log.empty());
    // Now at 1.1 s: the callback at 1.0 s has fired, and the interval up to 1.5 s keeps the node
    // at 100.
    runner.Step(0.6f);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
    EXPECT_FLOAT_EQ(node.rect.localPosition.y, 100);

    // Jumps to the end state from inside the interval. The last move still lands on its target,
    // and "middle", already fired, must not fire again.
    seq->Complete();
    EXPECT_FLOAT_EQ(node.rect.localPosition.y, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "done"}));
}

TEST(TweenTest, EasedMoveFollowsItsCurve) {
    Node node("N");
    TweenRunner runner;
    runner.Play(Tweens::MoveTo(node, {200, 0}, 1.0f))->SetEase(Ease::OutCubic);
    runner.Step(0.5f);
    EXPECT_NEAR(node.rect.localPosition.x, 175, 1e-3);
}

TEST(TweenTest, ATweenOfADestroyedNodeStops) {
    auto parent = std::make_unique<Node>("Parent");
    Node& node = parent->AddChild(std::make_unique<Node>("Number"));
    TweenRunner runner;
    bool completed = false;
    runner.Play(Tweens::MoveBy(node, {0, 50}, 1.0f))->OnComplete([&] { completed = true; });
    runner.Step(0.5f);
    node.Destroy();
    // Long enough to have finished the move, so the missing callback is due to the destroyed node
    // and not to lack of time.
    runner.Step(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(TweenTest, KillTargetStopsOnlyThatNodesTweens) {
    Node a("A");
    Node b("B");
    TweenRunner runner;
    runner.Play(Tweens::MoveTo(a, {10, 0}, 1.0f));
    runner.Play(Tweens::MoveTo(b, {10, 0}, 1.0f));
    // With true the tween is brought to its end before removal. The count is read only after the
    // next step, when b's move is alone and halfway.
    runner.KillTarget(&a, true);
    EXPECT_FLOAT_EQ(a.rect.localPosition.x, 10) << "completed before being killed";
    runner.Step(0.5f);
    EXPECT_EQ(runner.Count(), 1u);
    EXPECT_FLOAT_EQ(b.rect.localPosition.x, 5);
}

}  // namespace
}  // namespace host
