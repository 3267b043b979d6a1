// The rewarded-video front on the local stand-in: the ad-skip item, a reward then close, two
// requests in a row, a close without reward, no fill and a failed showing; plus a shop video
// purchase counted against the slot's daily limit.
#include "features/DrawPresentation.h"
#include "features/FeatureServices.h"
#include "framework/ADManager.h"
#include "host/Files.h"
#include "host/net/CurlHttpClient.h"
#include "host/net/GiftCodeSettings.h"
#include "host/ads/LocalRewardedVideo.h"
#include "rules/RulesWorld.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using host::LocalRewardedVideo;

cfg::fixture::FixtureDocs AdDocs() {
    auto docs = mg::test::BaseDocs();
    using mg::test::ItemRow;
    docs.Set("item_tbitemconfig", mg::test::Doc({ItemRow(10001), ItemRow(10002), ItemRow(10003), ItemRow(10004),
                                                 ItemRow(10009), ItemRow(501)}));
    docs.Set("common_tbadconfig", R"([{"Id": 0, "Value": "shop_goods"}, {"Id": 6, "Value": "draw_free"}])");
    docs.Set("common_tbl10nconfig", R"([{"Id": 69, "Text": {"key": "k", "text": "{0}不足"}}])");
    docs.Set("shop_tbshopconfig",
             R"([{"Id": 1, "Type": 2, "BuyNum": 1, "Pool": [{"Id": 501, "Num": 3, "Weight": 1, "CostItemId": 0, "CostItemNum": 0}]}])");
    return docs;
}

// The first value comes back as the video's AppId() and the third as its Placement().
host::RewardedVideoSettings Settings() { return {"a64f1c2e9b7d30", "3f9c2a7e1b6d4058a9e3c71f20b8d6e4", "b64f1c3a77d1c0"}; }

class Ads : public testing::Test {
protected:
    // With these timings an ad is loaded after one second of frames and a showing is over within
    // six, hence Run(1.0) before a request and Run(6.0) after it. The manager is built last
    // because it needs both the video and the model, and its creation already starts the first
    // load.
    Ads() : w(AdDocs()), video(LocalRewardedVideo::Settings{1.0, 5.0, 5.0, 1.0}), ads(video, w.M(), Settings()) {}
    // Runs `seconds` of frames of 0.5 s.
    void Run(double seconds) {
        // 0.5 is exact in binary, so the count of frames is exact too: Run(1.0) makes two and
        // Run(6.0) twelve.
        for (double t = 0; t < seconds; t += 0.5) ads.Update(0.5);
    }
    // Answers are appended rather than stored, so a callback that fired twice would show as a
    // second element. The vector is held by reference and must outlive the request.
    std::function<void(bool)> Into(std::vector<bool>& results) {
        return [&results](bool r) { results.push_back(r); };
    }
    mg::test::RulesWorld w;
    LocalRewardedVideo video;
    mg::ADManager ads;
};

TEST_F(Ads, CreationInitialisesAndLoadsThePlacement) {
    EXPECT_EQ(video.AppId(), "a64f1c2e9b7d30");
    EXPECT_EQ(video.Placement(), "b64f1c3a77d1c0");
    EXPECT_FALSE(ads.IsReady());
    Run(1.0);
    EXPECT_TRUE(ads.IsReady());
    EXPECT_TRUE(w.log.Contains("Developer callback onAdLoad :b64f1c3a77d1c0"));
}

TEST_F(Ads, AdSkipItemIsReadyWithoutFillAndCountsOnce) {
    // Set before any frame has run, so the load begun at creation is the one that fails.
    video.SetBehaviour(LocalRewardedVideo::Behaviour::NoFill);
    Run(1.0);
    EXPECT_TRUE(w.log.Contains("Developer callback onAdLoadFail :b64f1c3a77d1c0--erg.code:2001--msg:no fill"));
    w.M().AddItem(10009, 1);
    std::vector<bool> results;
    ASSERT_TRUE(ads.IsReady());
    ads.showAutoAd(Into(results));
    EXPECT_TRUE(results.empty());  // resumes from the frame update
    // A zero-length frame delivers the waiting answer without moving time forward.
    ads.Update(0.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(w.P().CurrentADValue, 1);
    EXPECT_EQ(video.ShowCount(), 0);
    // The skip counts as a watched ad, yet the item is still held: it is a pass, not something
    // used up.
    EXPECT_EQ(w.M().ItemNum(10009), 1.0);
}

TEST_F(Ads, RewardThenCloseGivesOneTrueAndOneCount) {
    Run(1.0);
    // The scenario is looked up in the ad table, where id 6 holds "draw_free", the text the video
    // is expected to receive.
    ads.SetsShowingScenario(cfg::AdScenario::Draw);
    std::vector<bool> results;
    ads.showAutoAd(Into(results));
    EXPECT_EQ(video.ShowingScenario(), "draw_free");
    EXPECT_EQ(video.EnteredScenarios(), std::vector<std::string>{"draw_free"});
    // Four seconds end before the showing does, so no answer may have arrived. The two further
    // seconds take it past both the reward and the close.
    Run(4.0);
    EXPECT_GT(video.PlayRemaining(), 0.0);
    EXPECT_TRUE(results.empty());
    Run(2.0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(w.P().CurrentADValue, 1);
    // An empty Tasks means no request is pending, so another one can be made.
    EXPECT_FALSE(ads.master().Tasks.has_value());
    EXPECT_TRUE(w.log.Contains("Developer onReward------->"));
    EXPECT_TRUE(w.log.Contains("Developer onAdVideoClosedEvent------->"));
}

TEST_F(Ads, SecondRequestWhileOneRunsIsRefused) {
    Run(1.0);
    std::vector<bool> first;
    std::vector<bool> second;
    ads.showAutoAd(Into(first));
    ads.showAutoAd(Into(second));
    // The refusal arrives with this frame while the first request is still playing and goes on to
    // its own reward.
    ads.Update(0.0);
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_EQ(w.log.Count("ATRewardedAutoVideoComponentSystem.ShowAutoAd: Task != null"), 1u);
    Run(6.0);
    EXPECT_EQ(first, std::vector<bool>{true});
}

TEST_F(Ads, CloseWithoutRewardEndsTheShowing) {
    Run(1.0);
    std::vector<bool> results;
    ads.showAutoAd(Into(results));
    Run(1.0);
    // One second into the showing, before a reward has been earned.
    video.CloseNow();
    ads.Update(0.0);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(w.P().CurrentADValue, 0);
    // The next request is possible again.
    Run(1.0);
    // Uses the same vector, so the earlier false stays in front and the new true follows it.
    ads.showAutoAd(Into(results));
    Run(6.0);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(Ads, FailedShowingAnswersFalse) {
    Run(1.0);
    // Changed after the load, so an ad is ready and it is the showing itself that fails.
    video.SetBehaviour(LocalRewardedVideo::Behaviour::PlayFail);
    std::vector<bool> results;
    ads.showAutoAd(Into(results));
    ads.Update(0.0);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(ads.master().Tasks.has_value());
}

// Fills the pages argument of FeatureServices; both calls are ignored because this test makes no
// draw.
class RecordingPages final : public mg::DrawPresentation {
public:
    void OpenDrawResultPop(const std::vector<mg::DrawResultItem>&) override {}
    void OpenVideoConfirmPop(const std::string&, std::function<void()>) override {}
};

TEST_F(Ads, ShopVideoPurchaseCountsAgainstTheDailyLimit) {
    RecordingPages pages;
    host::net::CurlHttpClient http({});
    // The services get the real manager as their video here, so a purchase goes through loading,
    // showing and closing.
    mg::FeatureServices services(w.M(), ads, pages, nullptr, http,
                                 host::GiftCodeSettings::Read(host::Assets(MG_DEFAULT_ASSETS)));
    w.random.Ints({1});
    services.shop.ResetShop();
    Run(1.0);
    services.shop.BuyItem(1);
    EXPECT_TRUE(w.log.Contains("广告商品购买"));
    Run(6.0);
    // The item arrives during the frames after the purchase, once the video has been rewarded; the
    // slot's count rises with it.
    EXPECT_EQ(w.M().ItemNum(501), 3.0);
    EXPECT_EQ(w.P().shopList.Find(1)->BuyNum, 1);
    services.shop.BuyItem(1);
    EXPECT_TRUE(w.log.Contains("shopitem  ID：1购买次数到达上线"));
    // The second purchase is turned down by the daily limit before a video starts, so no one
    // watches an ad for nothing.
    EXPECT_EQ(video.ShowCount(), 1);
}

}  // namespace
