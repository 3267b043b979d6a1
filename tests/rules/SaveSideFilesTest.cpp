// What the rules keep beside the save: an offline pay-out offered but not collected survives a
// quit (offered again, once) but is never paid twice after a crash; statistics count money by
// its source and survive a restart; payments the player would hate to lose ask for a save.
#include "TimedRulesDocs.h"

#include "host/Files.h"
#include "rules/GamerManager.h"
#include "rules/HangupPopModel.h"
#include "rules/ScriptedVideo.h"

#include <gmock/gmock.h>

using mg::test::RulesWorld;
using mg::test::TimedDocs;

namespace {

struct SideWorld : RulesWorld {
    SideWorld() : RulesWorld(TimedDocs()) {
        M().InitPlayer();
        mg::IndustryBase& industry = P().GetIndustry(1, M().Records());
        industry.Cycle = 7.0f;
        industry.Income.num = 10;
        industry.isUnlock = true;
    }
    std::unique_ptr<mg::MainManager> NextStart() {
        auto next = Restart();
        mg::MainManager* m = next.get();
        next->Steps().Bind(mg::OnlineStep::OfflineCatchUp, [m] { m->OnlineGetFun(); });
        next->Online();
        return next;
    }
    void Collect(mg::MainManager& m, const mg::RecordingPresentation::Hangup& pop) {
        mg::HangupPopModel(m, video, pop.minutes, pop.money, [] {}).Collect();
    }
    bool OfferFileExists() const { return std::filesystem::exists(folder / "HangupOffer.json"); }
    mg::test::ScriptedVideo video;
};

}  // namespace

TEST(HangupOffer, QuitWithThePopUpOpenOffersItAgainOnceOnTheNextStart) {
    SideWorld w;
    w.M().OffLine();
    w.clock.Advance(600);  // ten minutes away: ceil(120 / 7) = 18 cycles of 10
    w.M().OnlineGetFun();
    ASSERT_EQ(w.presentation.HangupPops().size(), 1u);
    EXPECT_EQ(w.presentation.HangupPops()[0].money.num, 180);
    EXPECT_TRUE(w.OfferFileExists());
    w.M().OffLine();  // the game is closed with the pop-up open

    auto second = w.NextStart();
    ASSERT_EQ(w.presentation.HangupPops().size(), 2u);  // the same offer, and no new one
    const auto again = w.presentation.HangupPops()[1];
    EXPECT_EQ(again.minutes, 10);
    EXPECT_EQ(again.money.num, 180);
    const double before = second->ItemNum(10001);
    w.Collect(*second, again);
    EXPECT_EQ(second->ItemNum(10001), before + 180);
    EXPECT_TRUE(w.OfferFileExists());  // dropped only with the save that holds the money
    EXPECT_TRUE(second->TakeSaveRequest());
    second->OffLine();
    EXPECT_FALSE(w.OfferFileExists());

    auto third = w.NextStart();
    EXPECT_EQ(w.presentation.HangupPops().size(), 2u);
    EXPECT_EQ(third->ItemNum(10001), before + 180);
}

TEST(HangupOffer, ACrashBeforeTheNextSaveMeasuresTheAbsenceAgainInsteadOfPayingTwice) {
    SideWorld w;
    w.M().OffLine();
    w.clock.Advance(600);
    w.M().OnlineGetFun();  // offered, and the process dies before any save
    ASSERT_EQ(w.presentation.HangupPops().size(), 1u);

    w.NextStart();
    ASSERT_EQ(w.presentation.HangupPops().size(), 2u);  // the catch-up's own offer only
    EXPECT_EQ(w.presentation.HangupPops()[1].money.num, 180);
    EXPECT_TRUE(w.log.Contains("离线收益将重新计算"));
}

TEST(HangupOffer, ANewGameDropsTheOffersOfTheLostOne) {
    SideWorld w;
    w.M().OffLine();
    w.clock.Advance(600);
    w.M().OnlineGetFun();
    w.M().OffLine();
    std::filesystem::remove(w.folder / "PlayerData.json");
    std::filesystem::remove(w.folder / "PlayerData.json.bak");
    w.NextStart();
    EXPECT_EQ(w.presentation.HangupPops().size(), 1u);
    EXPECT_FALSE(w.OfferFileExists());
}

TEST(Statistics, MoneyIsCountedByItsSourceAndSurvivesARestart) {
    SideWorld w;
    w.M().Stats() = mg::GameStats{};
    w.M().AddItem(10001, 50);  // a reward
    w.M().GetReward(*w.P().IndustryList.Find(1));
    w.Collect(w.M(), mg::RecordingPresentation::Hangup{5, w.M().Records().NewItem(10001, 30)});
    w.M().AddItem(10002, 5);  // diamonds are not money
    const mg::GameStats& s = w.M().Stats();
    EXPECT_EQ(s.moneyRewards, 50);
    EXPECT_EQ(s.moneyIndustry, 10);
    EXPECT_EQ(s.moneyOffline, 30);
    EXPECT_EQ(s.moneyTotal, 90);
    w.M().FightFinish(false, 1001, {});
    EXPECT_EQ(w.M().Stats().fightsLost, 1);
    w.M().OffLine();
    auto next = w.NextStart();
    EXPECT_EQ(next->Stats(), w.M().Stats());
}

TEST(Statistics, AnOldSaveWithoutStatisticsLoadsWithEmptyOnes) {
    SideWorld w;
    w.M().Stats().fightsWon = 3;
    w.M().OffLine();
    std::filesystem::remove(w.folder / "stats.json");
    std::filesystem::remove(w.folder / "stats.json.bak");
    auto next = w.NextStart();
    EXPECT_EQ(next->Player().mouseUid, w.P().mouseUid);
    EXPECT_EQ(next->Stats(), mg::GameStats{});
}

TEST(SaveRequests, SpendingDiamondsAsksForASaveAndOtherSpendsDoNot) {
    SideWorld w;
    w.M().TakeSaveRequest();
    EXPECT_TRUE(w.M().RemoveItem(10001, 10));
    EXPECT_FALSE(w.M().TakeSaveRequest());
    EXPECT_FALSE(w.M().RemoveItem(10002, 1e9));  // refused: nothing to keep
    EXPECT_FALSE(w.M().TakeSaveRequest());
    EXPECT_TRUE(w.M().RemoveItem(10002, 10));
    EXPECT_TRUE(w.M().TakeSaveRequest());
    EXPECT_FALSE(w.M().TakeSaveRequest());  // taken once
}

TEST(SaveTransfer, ImportInARunningGameReplacesThePlayerAndABadTextChangesNothing) {
    SideWorld w;
    w.P().mouseUid = 1234;
    w.M().Stats().fightsWon = 9;
    const std::string text = w.M().ExportSave();
    w.P().mouseUid = 1300;
    w.M().Stats().fightsWon = 10;
    w.M().OffLine();
    const std::string before = host::ReadTextFile(w.folder / "PlayerData.json").value();

    const mg::SaveTransfer::ImportResult bad = w.M().ImportSave(text.substr(0, text.size() - 4));
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(w.P().mouseUid, 1300);
    EXPECT_EQ(host::ReadTextFile(w.folder / "PlayerData.json").value(), before);
    ASSERT_EQ(w.presentation.Tips().size(), 1u);
    EXPECT_THAT(w.presentation.Tips()[0], testing::HasSubstr("缺少校验和"));

    int redraws = 0;
    const host::Subscription sub = w.M().ItemEvent.Subscribe([&] { ++redraws; });
    const mg::SaveTransfer::ImportResult good = w.M().ImportSave(text);
    ASSERT_TRUE(good.ok) << good.reason;
    EXPECT_EQ(w.P().mouseUid, 1234);
    EXPECT_EQ(w.M().Stats().fightsWon, 9);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(host::ReadTextFile(good.keptAt).value(), before);
    w.M().OffLine();  // the next save keeps the imported player
    auto next = w.Restart();
    ASSERT_TRUE(next->Read());
    EXPECT_EQ(next->Player().mouseUid, 1234);
}
