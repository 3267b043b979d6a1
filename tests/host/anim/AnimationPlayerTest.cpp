/*
 * Drives the two animation components by hand: one samples keyframe clips onto a node tree and
 * sends named events to the node's components, the other plays queued skeleton animations and
 * reports through signals. Time moves only through Advance, so each expected value follows from
 * the sum of the steps. The clip and skeleton builders fix the lengths and event times that the
 * tests count against, and the two logs record what was delivered and in which order.
 */
#include "host/anim/AnimationPlayer.h"
#include "host/anim/SkeletonActor.h"
#include "host/ui/Node.h"
#include "host/ui/TransparencyGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace host {
namespace {

class EventLog final : public Component {
public:
    std::vector<std::string> events;
    bool destroySelf = false;
    std::string_view TypeName() const override { return "EventLog"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventLog>(); }
    // Stores the name before destroying, so the log also holds the event that ended the node.
    // Destroy runs from inside the player's Advance, which therefore has to survive losing its
    // node in the middle of sending events.
    void OnAnimationEvent(std::string_view name) override {
        events.emplace_back(name);
        if (destroySelf && name == "DestroySelf") GetNode().Destroy();
    }
};

// Builds a half-second clip with two tracks. The first has no path and drives alpha on the
// player's own node from `from` to `to`; the second drives y of the node named "Child", from 0 to
// 100 whatever the arguments. The events sit on the first and last instant, the two places where
// one is most easily lost or sent twice.
std::shared_ptr<AnimationClip> FadeClip(const std::string& name, float from, float to, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 0.5f;
    clip->loop = loop;
    AnimationTrack track;
    track.property = "alpha";
    track.keys = {{0.0f, from}, {0.5f, to}};
    clip->tracks.push_back(track);
    AnimationTrack move;
    move.path = "Child";
    move.property = "y";
    move.keys = {{0.0f, 0.0f}, {0.5f, 100.0f}};
    clip->tracks.push_back(move);
    clip->events = {{0.0f, "Begin"}, {0.5f, "DestroySelf"}};
    return clip;
}

TEST(AnimationPlayerTest, SamplesTracksOnTheNodeAndItsChildren) {
    Node node("Page");
    Node& child = node.AddChild(std::make_unique<Node>("Child"));
    auto& group = node.AddComponent<TransparencyGroup>();
    auto& player = node.AddComponent<AnimationPlayer>();
    player.AddClip(FadeClip("In", 0.0f, 1.0f, false));
    ASSERT_TRUE(player.Play("In"));
    EXPECT_FLOAT_EQ(group.alpha, 0.0f) << "the first frame is sampled at once";
    // 0.25 s of a 0.5 s clip is halfway: alpha 0.5 and y 50.
    player.Advance(0.25f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-5);
    EXPECT_NEAR(child.rect.localPosition.y, 50.0f, 1e-4);
    // Runs far past the end. The last key is held, not extrapolated, and a clip that doesn't loop
    // stops playing.
    player.Advance(1.0f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    EXPECT_FALSE(player.IsPlaying());
    // An unknown clip name is an ordinary false result here, unlike SkeletonActor, which throws.
    EXPECT_FALSE(player.Play("Missing"));
}

TEST(AnimationPlayerTest, EventsReachTheComponentsOnceAndTheEndCanDestroyTheNode) {
    auto parent = std::make_unique<Node>("Pops");
    Node& node = parent->AddChild(std::make_unique<Node>("Pop"));
    node.AddChild(std::make_unique<Node>("Child"));
    node.AddComponent<TransparencyGroup>();
    auto& log = node.AddComponent<EventLog>();
    log.destroySelf = true;
    auto& player = node.AddComponent<AnimationPlayer>();
    player.AddClip(FadeClip("Out", 1.0f, 0.0f, false));
    player.Play("Out");
    // The clock reads 0.2, 0.4 and then 0.6 s. Only the third step crosses the end event at 0.5,
    // and "Begin" must not come again in the steps between.
    player.Advance(0.2f);
    player.Advance(0.2f);
    EXPECT_EQ(log.events, std::vector<std::string>{"Begin"});
    player.Advance(0.2f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"Begin", "DestroySelf"}));
    // The node and its log are still read after Destroy, so the test relies on both outliving the
    // call, although the parent has already let go of the child.
    EXPECT_TRUE(node.IsDestroyed());
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST(AnimationPlayerTest, LoopingClipsFireTheirEventsEveryRound) {
    Node node("Glow");
    node.AddChild(std::make_unique<Node>("Child"));
    node.AddComponent<TransparencyGroup>();
    auto& log = node.AddComponent<EventLog>();
    auto& player = node.AddComponent<AnimationPlayer>();
    player.AddClip(FadeClip("Pulse", 0.0f, 1.0f, true));
    player.Play("Pulse");
    for (int i = 0; i < 12; ++i) player.Advance(0.1f);  // 1.2 s: two and a half rounds
    // Rounds begin at 0, 0.5 and 1.0 s, which makes three, while only the ends at 0.5 and 1.0 s
    // have been reached. destroySelf stays false, so "DestroySelf" is merely logged and the node
    // lives on.
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "Begin"), 3);
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "DestroySelf"), 2);
    EXPECT_TRUE(player.IsPlaying());
}

// Three animations of 1.0, 0.4 and 0.3 s. Only "jump" carries an event, "go" at 0.2 s, so an event
// line in a log can come from nowhere else.
std::shared_ptr<SkeletonData> FighterData() {
    auto data = std::make_shared<SkeletonData>();
    data->animations.push_back(SkeletonAnimation{"idle", 1.0f, {}, {}, {}});
    data->animations.push_back(SkeletonAnimation{"jump", 0.4f, {}, {}, {{0.2f, "go"}}});
    data->animations.push_back(SkeletonAnimation{"return", 0.3f, {}, {}, {}});
    return data;
}

// Writes both signals into one list, so a test can check the order between events and completions.
// The callbacks capture this, so a log must not be copied or moved once Listen has run.
struct ActorLog {
    std::vector<std::string> lines;
    Subscription events;
    Subscription completes;
    void Listen(SkeletonActor& actor) {
        events = actor.onEvent.Subscribe([this](const std::string& e) { lines.push_back("event " + e); });
        completes = actor.onComplete.Subscribe([this](const std::string& a) { lines.push_back("done " + a); });
    }
};

TEST(SkeletonActorTest, QueuedAnimationsStartAfterTheirDelay) {
    Node node("Cat");
    auto& actor = node.AddComponent<SkeletonActor>();
    actor.data = FighterData();
    ActorLog log;
    log.Listen(actor);
    actor.ClearTracks();
    actor.AddAnimation("jump", false, 0.1f);
    actor.AddAnimation("return", false, 0.0f);
    // Time since the queue was filled: at 0.05 s the 0.1 s delay still holds, so no animation is
    // current. At 0.15 s "jump" is 0.05 s in, and at 0.35 s it is 0.25 s in, past "go". At 0.55 s
    // its 0.4 s are over and "return" has taken its place.
    actor.Advance(0.05f);
    EXPECT_EQ(actor.CurrentAnimation(), "");
    actor.Advance(0.1f);
    EXPECT_EQ(actor.CurrentAnimation(), "jump");
    actor.Advance(0.2f);
    EXPECT_EQ(log.lines, std::vector<std::string>{"event go"});
    actor.Advance(0.2f);
    EXPECT_EQ(actor.CurrentAnimation(), "return");
    actor.Advance(0.5f);
    EXPECT_EQ(actor.CurrentAnimation(), "");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"event go", "done jump", "done return"}));
}

TEST(SkeletonActorTest, LoopsUntilToldOtherwiseAndRejectsUnknownNames) {
    Node node("Cat");
    auto& actor = node.AddComponent<SkeletonActor>();
    actor.data = FighterData();
    ActorLog log;
    log.Listen(actor);
    actor.SetAnimation("idle", true);
    // One large step over a 1 s loop: it passes the ends at 1 and 2 s, so completion is reported
    // twice, and the third round is half done.
    actor.Advance(2.5f);
    EXPECT_EQ(actor.CurrentAnimation(), "idle");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"done idle", "done idle"}));
    EXPECT_THROW(actor.SetAnimation("dance", true), std::invalid_argument);
    // Replaces the looping "idle" at once. When "jump" runs out nothing is queued and the loop
    // does not come back, so the current name is empty.
    actor.SetAnimation("jump", false);
    actor.Advance(1.0f);
    EXPECT_EQ(actor.CurrentAnimation(), "");
}

}  // namespace
}  // namespace host
