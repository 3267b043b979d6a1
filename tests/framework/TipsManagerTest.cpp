/*
 * Checks how queued texts become rows on screen: their spacing in time, their movement, the reuse
 * of rows and their return to the pool. The fixture builds the node tree the manager expects and
 * steps the scene by hand, so the moment of each change is exact. The tests fill the queues
 * through ShowTip, ShowTipL10N and ShowMoney, run to a point in game time, then read the manager's
 * lists directly. Tips and money pops go through separate queues, pools and lists.
 */
#include "framework/TipTextItemCpt.h"
#include "framework/TipsManager.h"
#include "host/ui/Scene.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mg {
namespace {

// A tips manager built in code: the two row samples and the two start positions under it.
class TipsManagerTest : public ::testing::Test {
protected:
    host::Scene scene;
    TipsManager* tips = nullptr;

    void SetUp() override {
        host::Node& holder = scene.Root().AddChild(std::make_unique<host::Node>("Tips"));
        holder.rect.Stretch();
        for (const char* name : {"TipsItem", "MoneyItem"}) {
            host::Node& row = holder.AddChild(std::make_unique<host::Node>(name));
            row.rect.sizeDelta = {400, 60};
            row.AddComponent<host::TransparencyGroup>();
            host::Node& root = row.AddChild(std::make_unique<host::Node>("TextRoot"));
            root.AddChild(std::make_unique<host::Node>("Text")).AddComponent<host::Text>();
            row.AddComponent<TipTextItemCpt>();
        }
        holder.AddChild(std::make_unique<host::Node>("startPos")).rect.localPosition = {0, 200};
        holder.AddChild(std::make_unique<host::Node>("MoneyPos")).rect.localPosition = {0, 500};
        // Added after the samples and positions, because the pools are already full when SetUp
        // returns, before a frame has run. The function turns a text id into its text, so 42 gives
        // "文本42".
        tips = &holder.AddComponent<TipsManager>([](int id) { return "文本" + std::to_string(id); });
    }

    // Frames of 1/16 s: a step that adds up exactly, so "more than 0.3 s" is decided by the
    // rule, not by rounding. Runs until `seconds` of game time have passed.
    static constexpr float kStep = 0.0625f;
    // The argument is a point in game time, not a duration: going from 0.0625 to 0.3125 runs four
    // frames.
    void RunUntil(double seconds) {
        while (scene.Time().time < seconds) scene.Update(kStep);
    }
    static std::vector<std::string> Texts(const std::vector<TipTextItemCpt*>& rows) {
        std::vector<std::string> out;
        for (auto* r : rows) out.push_back(r->text->text);
        return out;
    }
    // Where a row's pivot is relative to the start position, once its moves are over.
    float Height(const TipTextItemCpt* row) const { return row->GetNode().WorldPosition().y - tips->startPos->WorldPosition().y; }
};

TEST_F(TipsManagerTest, CreationMakesThreeHiddenRowsPerChannel) {
    EXPECT_EQ(TipsManager::instance, tips);
    EXPECT_EQ(tips->pool.size(), 3u);
    EXPECT_EQ(tips->pool1.size(), 3u);
    for (auto* row : tips->pool) EXPECT_FALSE(row->GetNode().ActiveSelf());
    EXPECT_FALSE(tips->TipsItem->ActiveSelf());
}

TEST_F(TipsManagerTest, TenTipsInOneFrameQueueSixAndShowOneEveryThreeTenths) {
    for (int i = 1; i <= 10; ++i) tips->ShowTip("提示" + std::to_string(i));
    EXPECT_EQ(tips->waitingTips.size(), 6u);
    // Six may wait and later ones are dropped: tips 7 to 10 are gone, and the earlier ones are not
    // pushed out.
    EXPECT_EQ(tips->waitingTips.back(), "提示6");

    RunUntil(0.0625);
    EXPECT_EQ(Texts(tips->showingTips), std::vector<std::string>{"提示1"});
    // The first text came at 0.0625, so 0.25 s have passed here. The next frame makes it 0.3125 s,
    // which is over the 0.3 s limit.
    RunUntil(0.3125);
    EXPECT_EQ(tips->showingTips.size(), 1u) << "not a second text within 0.3 s";
    RunUntil(0.375);
    EXPECT_EQ(Texts(tips->showingTips), (std::vector<std::string>{"提示1", "提示2"}));
    RunUntil(0.625);  // both rows have finished moving
    // 60 is the height SetUp gives the sample rows, so a row moves up by one row height for each
    // text after it.
    EXPECT_NEAR(Height(tips->showingTips[0]), 60.0f, 0.01f) << "pushed up by the row after it";
    EXPECT_NEAR(Height(tips->showingTips[1]), 0.0f, 0.01f) << "risen into the start position";
    EXPECT_NEAR(tips->showingTips[1]->panel->alpha, 1.0f, 1e-5f);
    RunUntil(0.6875);
    ASSERT_EQ(tips->showingTips.size(), 3u);
    RunUntil(0.875);
    EXPECT_NEAR(Height(tips->showingTips[0]), 120.0f, 0.01f);
    EXPECT_NEAR(Height(tips->showingTips[1]), 60.0f, 0.01f);
    // Texts came at 0.0625, 0.375 and 0.6875, which leaves three of the six.
    EXPECT_EQ(tips->waitingTips.size(), 3u);
}

TEST_F(TipsManagerTest, AFourthTipWithThreeOnScreenReusesTheOldestRow) {
    for (int i = 1; i <= 4; ++i) tips->ShowTip("提示" + std::to_string(i));
    RunUntil(0.6875);
    ASSERT_EQ(tips->showingTips.size(), 3u);
    // The channel has three rows and they are all in use, so the fourth text has to take one from
    // the screen.
    EXPECT_TRUE(tips->pool.empty());
    TipTextItemCpt* oldest = tips->showingTips.front();
    // The fourth text is due at 0.6875 + 0.3125 = 1.0. The oldest row would live until 1.5625, so
    // it is taken early and not merely expired.
    RunUntil(1.0);
    ASSERT_EQ(tips->showingTips.size(), 3u);
    EXPECT_EQ(tips->showingTips.back(), oldest);
    EXPECT_EQ(Texts(tips->showingTips), (std::vector<std::string>{"提示2", "提示3", "提示4"}));
    RunUntil(1.25);
    EXPECT_NEAR(Height(oldest), 0.0f, 0.01f) << "the reused row starts again from the start position";
}

TEST_F(TipsManagerTest, ATextStaysOneAndAHalfSecondsThenItsRowReturnsToThePool) {
    tips->ShowTip("金币不足");
    RunUntil(0.0625);
    TipTextItemCpt* row = tips->showingTips.front();
    EXPECT_DOUBLE_EQ(row->deadTime, 0.0625 + 1.5);
    RunUntil(1.5);
    EXPECT_EQ(tips->showingTips.size(), 1u);
    // The row goes in the frame whose time equals deadTime; one frame earlier it is still shown.
    RunUntil(1.5625);
    EXPECT_TRUE(tips->showingTips.empty());
    EXPECT_FALSE(row->GetNode().ActiveSelf());
    EXPECT_EQ(tips->pool.size(), 3u);
}

TEST_F(TipsManagerTest, MoneyPopsHaveTheirOwnChannelAndLimit) {
    for (int i = 0; i < 6; ++i) tips->ShowMoney("+" + std::to_string(100 * i));
    tips->ShowTipL10N(42);
    // Six pops leave four, so this queue is shorter than the one for tips. The first four stay,
    // and "+0" is shown first.
    EXPECT_EQ(tips->waitingTips1.size(), 4u);
    RunUntil(0.0625);
    ASSERT_EQ(tips->showingTips1.size(), 1u);
    ASSERT_EQ(tips->showingTips.size(), 1u) << "a tip does not wait for a money pop";
    EXPECT_EQ(tips->showingTips.front()->text->text, "文本42");
    EXPECT_EQ(tips->showingTips1.front()->text->text, "+0");
    RunUntil(0.3125);
    // 0.25 s after it appeared the pop has finished rising and rests on its own start position.
    EXPECT_NEAR(tips->showingTips1.front()->GetNode().WorldPosition().y, tips->MoneyPos->WorldPosition().y, 0.01f);
}

}  // namespace
}  // namespace mg
