// The task and shop pop-ups, reached by taps from the main panel on a new game: a met main task
// is claimed and replaced by the next one, a daily task climbs a step, goods are bought with
// money and with a watched video, a purchase the player cannot pay is refused with the rules'
// tip, and a slot bought up to its limit shows as sold out.
#include "ScreenSessionWorld.h"
#include "app/Game.h"
#include "app/SceneActions.h"
#include "app/SessionScreens.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "features/FeatureServices.h"
#include "framework/kit/ProgressBar.h"
#include "framework/TipTextItemCpt.h"
#include "framework/TipsManager.h"
#include "host/audio/AudioSource.h"
#include "host/audio/SilentAudioDevice.h"
#include "host/ui/Text.h"
#include "rules/MainManager.h"
#include "screens/shop/ShopPop.h"
#include "screens/tasks/TaskPop.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace mg::app {
namespace {

class TaskShopPopsTest : public test::ScreenSessionWorld {
protected:
    TaskShopPopsTest() : ScreenSessionWorld("task_shop_pops") {}

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
    }
    void Open(const char* button) {
        ASSERT_TRUE(ClickNode(screens->Scene(), std::string("UGUI/Panels/MainPanel/Buttons/") + button));
        Frames(30);
    }
    bool Click(const std::string& path) { return ClickNode(screens->Scene(), "UGUI/Popups/" + path); }
    host::Node* At(const std::string& path) { return screens->Scene().Find("UGUI/Popups/" + path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node ? node->GetComponent<host::Text>()->text : "<no " + path + ">";
    }
    // Closes the reward pop-up a claim or purchase opened.
    void DismissReward() {
        Frames(30);
        if (At("CommonRewardPop")) {
            ASSERT_TRUE(Click("CommonRewardPop/Window/Close"));
        }
        Frames(30);
    }
    std::vector<std::string> ShownTips() {
        std::vector<std::string> tips;
        if (TipsManager::instance == nullptr) return tips;
        for (const TipTextItemCpt* tip : TipsManager::instance->showingTips) tips.push_back(tip->text->text);
        for (const std::string& waiting : TipsManager::instance->waitingTips) tips.push_back(waiting);
        return tips;
    }
};

TEST_F(TaskShopPopsTest, AMetMainTaskIsClaimedAndTheNextOneTakesItsPlace) {
    MainManager& m = game->Main();
    Open("Taskbtn");
    const auto* pop = At("TaskPop")->GetComponent<TaskPop>();
    ASSERT_EQ(pop->Rows().size(), 3u);
    const int32_t first = pop->Rows()[0].id;
    EXPECT_EQ(TextAt("TaskPop/Window/List/Content/Row0/Name"), pop->Rows()[0].goal);
    // Nothing met on a new game: no claim button, the row says it is under way.
    EXPECT_FALSE(At("TaskPop/Window/List/Content/Row0/claimBtn")->ActiveSelf());
    EXPECT_EQ(TextAt("TaskPop/Window/List/Content/Row0/State"), "进行中");

    // The first task asks for level 1-1: passing it is a level event the pop-up follows.
    const auto& row = m.Tables().TbMainTaskInfoConfig().Get(first);
    ASSERT_EQ(row.Type, cfg::task::TaskType::TaskLevel);
    m.Player().CurrentLevelID = *row.NeedId;
    m.LevelEvent.Invoke();
    Frames(2);
    ASSERT_TRUE(pop->Rows()[0].claimable);
    EXPECT_TRUE(At("TaskPop/Window/tabBadges/Main")->ActiveSelf());
    const double money = m.ItemNum(ids::kMoney);
    ASSERT_TRUE(Click("TaskPop/Window/List/Content/Row0/claimBtn"));
    EXPECT_TRUE(m.Player().MainTaskDataList.Find(first)->isFinish);
    EXPECT_DOUBLE_EQ(m.ItemNum(ids::kMoney), money + row.Reward[0]->Num);
    DismissReward();
    ASSERT_EQ(pop->Rows().size(), 3u);
    EXPECT_NE(pop->Rows()[0].id, first) << "the claimed task is replaced at its place";
    EXPECT_EQ(TextAt("TaskPop/Window/List/Content/Row0/Name"), pop->Rows()[0].goal);
    // The next task (level 1-3) is not met: its place offers no claim, and a tap pays nothing.
    EXPECT_FALSE(At("TaskPop/Window/List/Content/Row0/claimBtn")->ActiveSelf());
    EXPECT_FALSE(Click("TaskPop/Window/List/Content/Row0/claimBtn"));
    EXPECT_DOUBLE_EQ(m.ItemNum(ids::kMoney), money + row.Reward[0]->Num);
    EXPECT_FALSE(At("TaskPop/Window/tabBadges/Main")->ActiveSelf());
}

TEST_F(TaskShopPopsTest, ADailyTaskClimbsItsStepsAndShowsTheResetTime) {
    MainManager& m = game->Main();
    m.Player().CurrentLevelID = 1001;  // the first main task's bar is full
    Open("Taskbtn");
    ASSERT_TRUE(Click("TaskPop/Window/tabs/Tab2"));
    Frames(2);
    const auto* pop = At("TaskPop")->GetComponent<TaskPop>();
    ASSERT_EQ(pop->Tab(), 1);
    // Rows reused from the main tab show their new task's bar at once, not gliding from the old.
    for (size_t i = 0; i < pop->Rows().size(); ++i) {
        const auto* bar = At("TaskPop/Window/List/Content/Row" + std::to_string(i) + "/Progress")->GetComponent<ProgressBar>();
        EXPECT_FLOAT_EQ(bar->Shown(), bar->Target()) << "row " << i;
    }
    ASSERT_EQ(pop->Rows().size(), m.Tables().TbDayTaskInfoConfig().DataList().size());
    // 09:30 on the fixed clock: 19 h 30 min to the 05:00 reset.
    EXPECT_EQ(TextAt("TaskPop/Window/Reset/Countdown"), "19:30:00");

    // The bounty task: three bounties done meet its first two steps, one claim at a time.
    int index = -1;
    for (size_t i = 0; i < pop->Rows().size(); ++i) {
        if (m.Tables().TbDayTaskInfoConfig().Get(pop->Rows()[i].id).Type == cfg::task::TaskType::TaskOffer) index = int(i);
    }
    ASSERT_GE(index, 0);
    const int32_t id = pop->Rows()[size_t(index)].id;
    const std::string row = "TaskPop/Window/List/Content/Row" + std::to_string(index);
    m.Player().CurrentOfferCompleteValue = 3;
    m.OfferEvent.Invoke();
    Frames(2);
    EXPECT_EQ(TextAt(row + "/Detail").rfind("第1/", 0), 0u) << TextAt(row + "/Detail");
    for (int step = 1; step <= 2; ++step) {
        ASSERT_TRUE(At(row + "/claimBtn")->ActiveSelf()) << "step " << step;
        ASSERT_TRUE(Click(row + "/claimBtn"));
        DismissReward();
        EXPECT_EQ(m.Player().DayTaskDataList.Find(id)->DayTaskLevel, step);
    }
    // Step 3 asks for six: not met, so no claim.
    EXPECT_FALSE(At(row + "/claimBtn")->ActiveSelf());
    EXPECT_EQ(TextAt(row + "/Detail").rfind("第3/", 0), 0u) << TextAt(row + "/Detail");
}

TEST_F(TaskShopPopsTest, GoodsAreBoughtWithMoneyUntilSoldOutAndRefusedWhenShort) {
    MainManager& m = game->Main();
    Open("Shopbtn");
    const auto* pop = At("ShopPop")->GetComponent<ShopPop>();
    ASSERT_EQ(pop->Rows().size(), m.Tables().TbShopConfig().DataList().size());
    EXPECT_EQ(TextAt("ShopPop/Window/Reset/Countdown"), "19:30:00");
    // Slot 1 is paid with money, three times a day.
    const ShopRow goods = pop->Rows()[0];
    ASSERT_FALSE(goods.video);
    ASSERT_EQ(goods.costItemId, ids::kMoney);
    const std::string row = "ShopPop/Window/List/Content/Row0";
    EXPECT_FALSE(At(row + "/videoBtn")->ActiveSelf());

    // Short of money: refused with the rules' tip, nothing paid or counted.
    m.RemoveItem(ids::kMoney, m.ItemNum(ids::kMoney));
    ASSERT_TRUE(Click(row + "/buyBtn"));
    Frames(2);
    EXPECT_EQ(m.Player().shopList.Find(goods.id)->BuyNum, 0);
    const std::vector<std::string> tips = ShownTips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "金币不足"), tips.end());

    m.AddItem(ids::kMoney, double(goods.costItemNum) * goods.limit);
    for (int bought = 1; bought <= goods.limit; ++bought) {
        const double held = m.ItemNum(goods.itemId);
        ASSERT_TRUE(At(row + "/buyBtn")->ActiveSelf());
        ASSERT_TRUE(Click(row + "/buyBtn"));
        DismissReward();
        EXPECT_EQ(m.Player().shopList.Find(goods.id)->BuyNum, bought);
        EXPECT_DOUBLE_EQ(m.ItemNum(goods.itemId), held + goods.itemNum);
    }
    EXPECT_DOUBLE_EQ(m.ItemNum(ids::kMoney), 0.0);
    EXPECT_FALSE(At(row + "/buyBtn")->ActiveSelf());
    EXPECT_TRUE(At(row + "/SoldOut")->ActiveSelf());
    EXPECT_EQ(TextAt(row + "/Detail"), "今日剩余 0/" + std::to_string(goods.limit));
}

TEST_F(TaskShopPopsTest, VideoGoodsComeOnceTheVideoIsWatched) {
    MainManager& m = game->Main();
    Open("Shopbtn");
    const auto* pop = At("ShopPop")->GetComponent<ShopPop>();
    int index = -1;
    for (size_t i = 0; i < pop->Rows().size() && index < 0; ++i) {
        if (pop->Rows()[i].video) index = int(i);
    }
    ASSERT_GE(index, 0);
    const ShopRow goods = pop->Rows()[size_t(index)];
    const std::string row = "ShopPop/Window/List/Content/Row" + std::to_string(index);
    EXPECT_FALSE(At(row + "/buyBtn")->ActiveSelf());
    Frames(120);  // the stand-in's video loads
    const double held = m.ItemNum(goods.itemId);
    ASSERT_TRUE(Click(row + "/videoBtn"));
    Frames(30);
    EXPECT_EQ(m.Player().shopList.Find(goods.id)->BuyNum, 0) << "not before the video ends";
    Frames(60 * 7);
    EXPECT_EQ(m.Player().shopList.Find(goods.id)->BuyNum, 1);
    EXPECT_DOUBLE_EQ(m.ItemNum(goods.itemId), held + goods.itemNum);
    EXPECT_EQ(TextAt(row + "/Detail"), "今日剩余 " + std::to_string(goods.limit - 1) + "/" + std::to_string(goods.limit));
}

}  // namespace
}  // namespace mg::app
