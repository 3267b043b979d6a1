// The campaign screen's model: which levels are locked, open and won as the player wins them,
// which chapter offers its unlock, and an unlock refused with a tip when fame or money is short.
#include "TimedRulesDocs.h"
#include "rules/CampaignPanelModel.h"

#include <gmock/gmock.h>

using mg::CampaignLevelState;
using mg::CampaignPanelModel;
using mg::test::RulesWorld;
using testing::ElementsAre;

namespace {
// Chapters of three levels each, every level opened by the one before it (2001 by 1003).
std::string ChainedLevel(int id, int chapter, int previous) {
    // The row is JSON text with the numbers spliced in, and a previous of 0 is written as null,
    // the mark of a level with nothing before it. The title joins the chapter and the last digit
    // of the id, so 1003 in chapter 1 becomes "1-3".
    return R"({"Id": )" + std::to_string(id) + R"(, "Name": {"key": "k", "text": "关)" + std::to_string(id) +
           R"("}, "PreviousId": )" + (previous == 0 ? std::string("null") : std::to_string(previous)) +
           R"(, "BelongChapter": )" + std::to_string(chapter) + R"(, "Title": ")" + std::to_string(chapter) + "-" +
           std::to_string(id % 10) + R"(", "SoldierList": [{"Id": 1001, "Num": 1}], "Reward": [{"Id": 10001, "Num": 1}]})";
}

cfg::fixture::FixtureDocs ChainDocs() {
    auto docs = mg::test::TimedDocs();
    // Both tables are replaced together because they refer to each other: the ids in each chapter
    // row must be the levels whose BelongChapter names that chapter.
    docs.Set("level_tblevelconfig",
             mg::test::Doc({ChainedLevel(1001, 1, 0), ChainedLevel(1002, 1, 1001), ChainedLevel(1003, 1, 1002),
                            ChainedLevel(2001, 2, 1003), ChainedLevel(2002, 2, 2001), ChainedLevel(2003, 2, 2002),
                            ChainedLevel(3001, 3, 2003), ChainedLevel(3002, 3, 3001), ChainedLevel(3003, 3, 3002)}));
    // The last two numbers of a row are the fame and the money an unlock needs: 200 and 500 for
    // chapter 2, 900 and 30000 for chapter 3.
    docs.Set("level_tbchapterconfig", mg::test::Doc({mg::test::ChapterRow(1, {1001, 1002, 1003}, 0, 0),
                                                     mg::test::ChapterRow(2, {2001, 2002, 2003}, 200, 500),
                                                     mg::test::ChapterRow(3, {3001, 3002, 3003}, 900, 30000)}));
    return docs;
}

// Every test starts with chapter 1 current and unlocked, set straight on the player so that no
// unlock rule runs and no tip is left behind.
struct ChainWorld : RulesWorld {
    ChainWorld() : RulesWorld(ChainDocs()) {
        P().CurrentChapterID = 1;
        P().GetChapter(1).isUnlock = true;
    }
    // Takes the position in the chapter list, not the chapter id: 0 is chapter 1. A new model is
    // built for each call, so the states come from the player as he is now.
    std::vector<CampaignLevelState> States(int chapterIndex) {
        std::vector<CampaignLevelState> out;
        for (const auto& level : CampaignPanelModel(M()).Chapter(chapterIndex).levels) out.push_back(level.state);
        return out;
    }
};

constexpr auto kLocked = CampaignLevelState::Locked;
constexpr auto kOpen = CampaignLevelState::Open;
constexpr auto kWon = CampaignLevelState::Won;
}  // namespace

TEST(CampaignScreen, LevelsOpenOneAfterAnotherAndAChapterOnlyOnceUnlocked) {
    ChainWorld w;
    EXPECT_THAT(w.States(0), ElementsAre(kOpen, kLocked, kLocked));
    w.M().LevelComplete(1001);
    w.M().LevelComplete(1002);
    EXPECT_THAT(w.States(0), ElementsAre(kWon, kWon, kOpen));
    w.M().LevelComplete(1003);
    // Chapter 1 is done, but 2-1 stays locked until chapter 2 is bought.
    EXPECT_THAT(w.States(1), ElementsAre(kLocked, kLocked, kLocked));
    // Setting the flag skips the price and the checks of an unlock. Level 2001 then opens at once,
    // as 1003 before it is already won; 2002 still waits for 2001.
    w.P().GetChapter(2).isUnlock = true;
    EXPECT_THAT(w.States(1), ElementsAre(kOpen, kLocked, kLocked));
    CampaignPanelModel model(w.M());
    EXPECT_EQ(model.Chapter(0).levels[2].title, "1-3");
    EXPECT_TRUE(model.Chapter(0).completed);
}

TEST(CampaignScreen, OnlyTheFirstLockedChapterOffersItsUnlock) {
    ChainWorld w;
    CampaignPanelModel model(w.M());
    EXPECT_FALSE(model.Chapter(0).nextToUnlock);
    EXPECT_TRUE(model.Chapter(1).nextToUnlock);
    EXPECT_FALSE(model.Chapter(2).nextToUnlock);
    EXPECT_EQ(model.Chapter(1).lockHint, "通关上一章后，声望200 金币500解锁");
    // Fame and money are far above the 900 and 30000 of chapter 3, so the refusal can only come
    // from the order of the chapters.
    w.P().Package.Find(10003)->num = 5000;
    w.P().Package.Find(10001)->num = 1e6;
    // Unlock takes the chapter id, while Chapter takes the zero-based position, so 3 here is the
    // chapter read as Chapter(2) above.
    EXPECT_FALSE(model.Unlock(3));  // the chapter before it is still locked
    EXPECT_FALSE(w.P().GetChapter(3).isUnlock);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("请先解锁上一章"));
}

TEST(CampaignScreen, AChapterIsBoughtOnlyOnceTheOneBeforeIsPlayedThrough) {
    ChainWorld w;
    w.P().Package.Find(10003)->num = 5000;
    w.P().Package.Find(10001)->num = 1e6;
    CampaignPanelModel model(w.M());
    EXPECT_FALSE(model.Chapter(1).previousDone);
    EXPECT_EQ(model.Chapter(1).lockHint, "通关上一章后，声望200 金币500解锁");
    EXPECT_FALSE(model.Unlock(2));
    EXPECT_FALSE(w.P().GetChapter(2).isUnlock);
    EXPECT_THAT(w.presentation.Tips(), ElementsAre("请先通关上一章"));
    // The model made before the wins is asked again afterwards: it has to read the player's live
    // state rather than keep what it saw when it was built.
    for (int32_t level : {1001, 1002, 1003}) w.M().LevelComplete(level);
    EXPECT_TRUE(model.Chapter(1).previousDone);
    EXPECT_TRUE(model.Unlock(2));
}

TEST(CampaignScreen, AnUnlockShortOfFameOrMoneyTipsAndChangesNothing) {
    struct Case {
        double money, fame;
        const char* tip;  // none: unlocked
    };
    // The cases sit on the edges of 200 fame and 500 money: 199 and 499 are refused, and exactly
    // 500 with 200 is enough.
    for (const Case c : {Case{10000, 199, "声望不足200"}, Case{499, 200, "金币不足"}, Case{500, 200, nullptr}}) {
        ChainWorld w;
        // Chapter 1 is won first, or every case would stop at the tip about the previous chapter.
        // The balances are assigned after the wins, so they are exact whatever was held before.
        for (int32_t level : {1001, 1002, 1003}) w.M().LevelComplete(level);
        w.P().Package.Find(10001)->num = c.money;
        w.P().Package.Find(10003)->num = c.fame;
        CampaignPanelModel model(w.M());
        EXPECT_EQ(model.Unlock(2), c.tip == nullptr);
        EXPECT_EQ(w.P().GetChapter(2).isUnlock, c.tip == nullptr);
        if (c.tip != nullptr) {
            EXPECT_THAT(w.presentation.Tips(), ElementsAre(c.tip));
        } else {
            // Position 1 is chapter 2; the world started at chapter 1, position 0.
            EXPECT_EQ(model.CurrentChapterIndex(), 1);  // the current chapter follows the unlock
            EXPECT_EQ(w.M().ItemNum(10001), 0);
        }
    }
}
