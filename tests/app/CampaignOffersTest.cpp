// The bounty tab of the campaign screen on a new game, reached by taps from the main panel:
// the list with its armies and rewards, the free refreshes until they are used up and then the
// video-paid one, the fight handed to the battle with the bounty's index (free, then behind a
// video), and a won bounty shown at once on its row.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "host/ads/LocalRewardedVideo.h"
#include "rules/MainManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace mg::app {
namespace {

class CampaignOffersTest : public test::ScreenSessionWorld {
protected:
    CampaignOffersTest() : ScreenSessionWorld("campaign_offers") {}
    const std::string tab = "UGUI/Panels/CampaignPanel/Offers/";

    void SetUp() override {
        ScreenSessionWorld::SetUp();
        Frames(2);
        ASSERT_TRUE(ClickNode(screens->Scene(), "UGUI/Panels/MainPanel/Buttons/Campaignbtn"));
        Frames(30);
        ASSERT_FALSE(At("")->ActiveSelf()) << "the chapters come first";
        ASSERT_TRUE(Click("UGUI/Panels/CampaignPanel/tabs/Tab2"));
        ASSERT_TRUE(At("")->ActiveSelf());
    }
    host::Node* At(const std::string& path) { return screens->Scene().Find(tab + path); }
    bool Click(const std::string& path) {
        const bool clicked = ClickNode(screens->Scene(), path.rfind("UGUI/", 0) == 0 ? path : tab + path);
        Frames(2);
        return clicked;
    }
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node != nullptr && node->GetComponent<host::Text>() != nullptr ? node->GetComponent<host::Text>()->text
                                                                               : "<missing " + path + ">";
    }
    bool Active(const std::string& path) { return At(path) != nullptr && At(path)->ActiveInHierarchy(); }
    MainManager& M() { return game->Main(); }
    // The battle's report of a bounty, then the result pop-up it brings closed as a player does.
    void Report(bool win, int32_t index) {
        M().FightFinishOffer(win, index, {});
        Frames(2);
        ASSERT_TRUE(Click("UGUI/Popups/FightResultPop/Window/closeBtn"));
    }
    // The game's log file from `from` characters on (the game keeps no capture of its own).
    std::string LogFile() {
        std::ifstream in(dir / "data" / "mousegang.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static size_t Occurrences(const std::string& text, const std::string& what) {
        size_t count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
        return count;
    }
};

TEST_F(CampaignOffersTest, TheListShowsEachBountysArmyAndReward) {
    ASSERT_EQ(M().Player().OfferList.size(), 5u);
    const OfferBase& first = M().Player().OfferList[0];
    EXPECT_FALSE(TextAt("List/Content/Row0/Name").empty());
    EXPECT_NE(TextAt("List/Content/Row0/Stars").find("★"), std::string::npos);
    EXPECT_EQ(TextAt("List/Content/Row0/Enemy/Enemy1/Num"), "x" + std::to_string(first.soldiers.at(0).Num));
    EXPECT_TRUE(Active("List/Content/Row0/Enemy/Item1"));
    EXPECT_EQ(TextAt("List/Content/Row0/fightBtn/Label"), "免费挑战 10/10");
    EXPECT_FALSE(Active("List/Content/Row0/Done"));
    EXPECT_EQ(TextAt("Top/refreshBtn/Label"), "免费刷新0/3");
    EXPECT_THAT(TextAt("Top/Countdown"), testing::AnyOf("00:30:00", testing::StartsWith("00:29:")));
    EXPECT_FALSE(Active("Empty"));
}

TEST_F(CampaignOffersTest, FreeRefreshesUntilUsedUpThenTheVideoPaysForOne) {
    for (int k = 1; k <= 3; ++k) {
        ASSERT_TRUE(Click("Top/refreshBtn"));
        EXPECT_EQ(TextAt("Top/refreshBtn/Label"), "免费刷新" + std::to_string(k) + "/3");
    }
    EXPECT_TRUE(TipShown("悬赏已刷新！"));
    EXPECT_TRUE(Active("Top/videoRefreshBtn"));
    ASSERT_TRUE(Click("Top/refreshBtn"));
    Frames(60);  // the tips come one after another
    EXPECT_TRUE(TipShown("免费刷新已用完！"));
    EXPECT_EQ(M().Player().FreeOfferRefreshValue, 3);

    Report(true, 0);
    EXPECT_TRUE(Active("List/Content/Row0/Done"));
    Frames(120);  // the stand-in's video loads
    ASSERT_TRUE(Click("Top/videoRefreshBtn"));
    EXPECT_TRUE(M().Player().OfferList[0].isCompleted) << "not before the video ends";
    for (int frame = 0; frame < 60 * 7 && M().Player().OfferList[0].isCompleted; ++frame) Frames(1);
    Frames(20);
    EXPECT_FALSE(M().Player().OfferList[0].isCompleted);
    EXPECT_FALSE(Active("List/Content/Row0/Done"));
    EXPECT_TRUE(TipShown("悬赏已刷新！"));
    EXPECT_EQ(M().Player().FreeOfferRefreshValue, 3);
}

TEST_F(CampaignOffersTest, AFightGoesToTheBattleWithItsIndexAndAWinShowsOnTheRow) {
    M().AddSoldier(1001, 500, 1);  // a team far stronger than any first bounty
    M().AddSoldier(1001, 500, 2);
    const size_t before = LogFile().size();
    ASSERT_TRUE(Click("List/Content/Row1/fightBtn"));
    EXPECT_EQ(Occurrences(LogFile().substr(before), "挑战悬赏1"), 1u) << LogFile().substr(before);
    host::Node* battle = screens->Scene().Find("UGUI/Popups/FightPop");
    ASSERT_TRUE(battle != nullptr && battle->ActiveInHierarchy());
    EXPECT_EQ(M().Player().FreeOfferCompleteValue, 1) << "a free fight counts once the battle is open";

    // The battle plays out and reports the bounty by its index.
    host::Node* result = nullptr;
    for (int frame = 0; frame < 60 * 120 && (result == nullptr || !result->ActiveInHierarchy()); ++frame) {
        Frames(1);
        result = screens->Scene().Find("UGUI/Popups/FightResultPop");
    }
    ASSERT_TRUE(result != nullptr && result->ActiveInHierarchy());
    ASSERT_TRUE(Click("UGUI/Popups/FightResultPop/Window/closeBtn"));
    EXPECT_TRUE(M().Player().OfferList[1].isCompleted);
    EXPECT_TRUE(Active("List/Content/Row1/Done"));
    EXPECT_FALSE(Active("List/Content/Row1/fightBtn"));
    EXPECT_TRUE(Active("List/Content/Row0/fightBtn"));
}

TEST_F(CampaignOffersTest, AnEmptyListSaysSoAndTheNextListFightsAgain) {
    M().Player().OfferList.clear();
    M().OfferEvent.Invoke();  // as a rebuild that found no bounty leaves it
    Frames(2);
    EXPECT_TRUE(Active("Empty"));
    EXPECT_EQ(At("List/Content/Row0"), nullptr);
    ASSERT_TRUE(M().BuildOffers());
    Frames(2);
    EXPECT_FALSE(Active("Empty"));
    const size_t before = LogFile().size();
    ASSERT_TRUE(Click("List/Content/Row0/fightBtn"));
    EXPECT_EQ(Occurrences(LogFile().substr(before), "挑战悬赏0"), 1u) << "the rows made anew take taps";
}

TEST_F(CampaignOffersTest, PastTheFreeFightsAVideoComesBeforeTheBattle) {
    M().Player().FreeOfferCompleteValue = 10;
    ASSERT_TRUE(Click("UGUI/Panels/CampaignPanel/tabs/Tab1"));
    ASSERT_TRUE(Click("UGUI/Panels/CampaignPanel/tabs/Tab2"));
    EXPECT_EQ(TextAt("List/Content/Row1/fightBtn/Label"), "看视频挑战");
    EXPECT_TRUE(Active("List/Content/Row1/fightBtn/Video"));
    game->Video().SetBehaviour(host::LocalRewardedVideo::Behaviour::NoFill);
    ASSERT_TRUE(Click("List/Content/Row1/fightBtn"));
    EXPECT_TRUE(TipShown("广告还没准备好"));
    game->Video().SetBehaviour(host::LocalRewardedVideo::Behaviour::Normal);
    Frames(60 * 7);  // the stand-in loads again
    const size_t before = LogFile().size();
    ASSERT_TRUE(Click("List/Content/Row1/fightBtn"));
    EXPECT_EQ(Occurrences(LogFile().substr(before), "挑战悬赏1"), 0u) << "not before the video ends";
    Frames(60 * 7);
    EXPECT_EQ(Occurrences(LogFile().substr(before), "挑战悬赏1"), 1u);
    EXPECT_EQ(M().Player().FreeOfferCompleteValue, 10);
}

}  // namespace
}  // namespace mg::app
