// The battle on screen, from a new game by taps: level 1-1 opened from the campaign and fought
// to the result pop-up, a level far too strong lost, a flight, the speed-up, the refusal of an
// empty team, and what a frame of the battle draws.
#include "ScreenSessionWorld.h"
#include "app/SceneActions.h"

#include "config/GameIds.h"
#include "config/Tables.h"
#include "config/offer/OfferConfig.h"
#include "framework/AudioManager.h"
#include "framework/PageManager.h"
#include "framework/ScreenContext.h"
#include "host/Files.h"
#include "host/render/SdlLibraries.h"
#include "rules/MainManager.h"
#include "screens/battle/FightLaunch.h"
#include "screens/battle/FightPopCpt.h"
#include "screens/campaign/LevelPop.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace mg::app {
namespace {

constexpr const char* kFight = "UGUI/Popups/FightPop/";
constexpr const char* kResult = "UGUI/Popups/FightResultPop/Window/";
constexpr const char* kLevelPop = "UGUI/Popups/LevelPop/";
constexpr int32_t kLastLevel = 5010;  // an army far beyond a new player's

class BattleScreenTest : public test::ScreenSessionWorld {
protected:
    BattleScreenTest() : ScreenSessionWorld("battle_screen") {}

    MainManager& M() { return game->Main(); }
    host::Node* At(const std::string& path) { return screens->Scene().Find(path); }
    std::string TextAt(const std::string& path) {
        host::Node* node = At(path);
        return node != nullptr && node->GetComponent<host::Text>() != nullptr ? node->GetComponent<host::Text>()->text
                                                                               : "<missing " + path + ">";
    }
    bool Tap(const std::string& path) { return ClickNode(screens->Scene(), path); }
    // Takes every soldier out of the team, then puts `num` of kind `id` in (recruited first).
    void Team(int32_t id, int32_t num) {
        for (auto& [kind, soldier] : M().Player().Soldiers) M().AddSoldier(kind, -soldier.BattleNum, 2);
        M().AddSoldier(id, num, 1);
        M().AddSoldier(id, num, 2);
    }
    std::map<int32_t, int32_t> TeamNow() {
        std::map<int32_t, int32_t> team;
        for (auto& [kind, soldier] : M().Player().Soldiers) {
            if (soldier.BattleNum != 0) team[kind] = soldier.BattleNum;
        }
        return team;
    }
    // Level 1-1's pop-up, by taps from the main panel.
    void OpenLevelOne() {
        ASSERT_TRUE(Tap("UGUI/Panels/MainPanel/Buttons/Campaignbtn"));
        Frames(30);
        ASSERT_TRUE(Tap("UGUI/Panels/CampaignPanel/List/Content/Row0/Levels/Level1"));
        Frames(30);
        ASSERT_NE(At(kLevelPop), nullptr);
    }
    // Any level's pop-up, as the campaign opens it.
    void OpenLevel(int32_t levelId) {
        screens->Screens().Context().pages.OpenPage<LevelPop>(PageName::LevelPop)->ApplyInfo(levelId);
        Frames(30);
    }
    // Taps the fight button and runs frames until the result pop-up shows; the frames it took.
    int FightToResult(int limit = 60 * 120) {
        EXPECT_TRUE(Tap(std::string(kLevelPop) + "Window/fightBtn"));
        for (int frames = 1; frames <= limit; ++frames) {
            Frames(1);
            if (At(kResult) != nullptr) return frames;
        }
        ADD_FAILURE() << "no result after " << limit << " frames";
        return limit;
    }
    FightPopCpt* Fight() {
        host::Node* node = At("UGUI/Popups/FightPop");
        return node != nullptr ? node->GetComponent<FightPopCpt>() : nullptr;
    }
    bool RewardShown(int slot) {
        host::Node* item = At(std::string(kResult) + "Reward/Item" + std::to_string(slot));
        return item != nullptr && item->ActiveSelf();
    }
};

TEST_F(BattleScreenTest, LevelOneIsWonOnScreenPaysItsRewardAndKeepsTheSurvivors) {
    Team(1001, 20);
    const std::map<int32_t, int32_t> before = TeamNow();
    const double fame = M().ItemNum(ids::kFame);
    OpenLevelOne();
    ASSERT_TRUE(Tap(std::string(kLevelPop) + "Window/fightBtn"));
    Frames(2);
    ASSERT_NE(Fight(), nullptr);
    EXPECT_EQ(TextAt(std::string(kFight) + "Title"), "1-1 巷口立威");
    EXPECT_EQ(TextAt(std::string(kFight) + "Enemy/Soldiers"), "兵力 5");
    EXPECT_EQ(TextAt(std::string(kFight) + "Player/Soldiers"), "兵力 20");
    EXPECT_EQ(Fight()->Stage()->ActorCount(1), 1u);
    EXPECT_EQ(Fight()->Stage()->ActorCount(2), 1u);
    AudioManager& audio = screens->Screens().Context().audio;
    // The battle covers the screen: what lies below is hidden until it leaves.
    EXPECT_FALSE(At("UGUI/Panels")->ActiveSelf());
    EXPECT_FALSE(At("UGUI/ResourceBar")->ActiveSelf());
    EXPECT_FALSE(At("UGUI/Popups/LevelPop")->ActiveSelf());

    int frames = 0;
    bool battleMusic = false;
    while (At(kResult) == nullptr && frames < 60 * 60) {
        Frames(1);
        ++frames;
        // The battle's music has faded in after a second.
        if (frames == 80) battleMusic = audio.BgmSource.clip == audio.GetBattleClip();
    }
    ASSERT_NE(At(kResult), nullptr);
    EXPECT_TRUE(battleMusic);
    // Two or three turns of 2.3 s, ended by the player's hit, and the 1.5 s wait.
    EXPECT_GT(frames, static_cast<int>(60 * (2.3 + 2.1 + 1.5)) - 2);
    EXPECT_TRUE(Fight() == nullptr || Fight()->IsLeaving()) << "the battle closes before the result opens";
    EXPECT_TRUE(At("UGUI/Panels")->ActiveSelf());
    EXPECT_TRUE(At("UGUI/ResourceBar")->ActiveSelf());
    Frames(40);  // the level pop-up closes as the result opens, so its frame is not around it
    host::Node* levelPop = At("UGUI/Popups/LevelPop");
    EXPECT_TRUE(levelPop == nullptr || !levelPop->ActiveInHierarchy());

    const auto& level = M().Player().LevelList.Find(ids::kFirstLevel);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isCompleted);
    EXPECT_EQ(M().Player().CurrentLevelID, ids::kFirstLevel);
    EXPECT_EQ(M().ItemNum(ids::kFame), fame + 50);
    const std::map<int32_t, int32_t> after = TeamNow();
    ASSERT_EQ(after.count(1001), 1u);
    const int32_t lost = before.at(1001) - after.at(1001);
    EXPECT_GE(lost, 0);
    EXPECT_LT(lost, 20);

    EXPECT_EQ(TextAt(std::string(kResult) + "Title"), "胜利");
    EXPECT_EQ(TextAt(std::string(kResult) + "Subtitle"), "1-1 巷口立威");
    EXPECT_TRUE(RewardShown(1));
    EXPECT_TRUE(RewardShown(3));
    EXPECT_FALSE(RewardShown(4));
    EXPECT_EQ(TextAt(std::string(kResult) + "Reward/Item1/Cell/Amount"), "600");
    EXPECT_EQ(TextAt(std::string(kResult) + "RewardNote"), "");
    EXPECT_EQ(TextAt(std::string(kResult) + "Losses"), lost > 0 ? "街头小弟 -" + std::to_string(lost) : "无人阵亡");

    // Back to the campaign, the level shown won.
    ASSERT_TRUE(Tap(std::string(kResult) + "closeBtn"));
    Frames(40);
    EXPECT_EQ(At("UGUI/Popups/FightResultPop"), nullptr);
    EXPECT_EQ(At(kLevelPop), nullptr);
    EXPECT_EQ(TextAt("UGUI/Panels/CampaignPanel/List/Content/Row0/Levels/Level1/State"), "已通关");
    Frames(40);
    EXPECT_NE(audio.BgmSource.clip, audio.GetBattleClip()) << "the music goes back once the battle has left";
}

TEST_F(BattleScreenTest, ALevelFarTooStrongIsLostWithoutRewardAndTheTeamIsGone) {
    Team(1001, 20);
    OpenLevel(kLastLevel);
    const double money = M().ItemNum(ids::kMoney);
    FightToResult();
    EXPECT_EQ(TextAt(std::string(kResult) + "Title"), "失败");
    EXPECT_EQ(TextAt(std::string(kResult) + "RewardNote"), "战斗失败，没有奖励");
    for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(RewardShown(slot)) << slot;
    EXPECT_EQ(TextAt(std::string(kResult) + "Losses"), "街头小弟 -20");
    // Only the first kind is open: the result says where the next one comes from.
    EXPECT_EQ(TextAt(std::string(kResult) + "Hint"), "提示：需要更强的兵种。通关1-2可获得棍棒打手招募令，解锁棍棒打手");
    EXPECT_TRUE(TeamNow().empty());
    const auto* level = M().Player().LevelList.Find(kLastLevel);
    EXPECT_TRUE(level == nullptr || !level->isCompleted);
    EXPECT_LE(M().ItemNum(ids::kMoney) - money, 1.0) << "no reward beyond the industries' trickle";
}

TEST_F(BattleScreenTest, FleeingAtTheStartLosesNobody) {
    Team(1001, 20);
    OpenLevel(kLastLevel);
    ASSERT_TRUE(Tap(std::string(kLevelPop) + "Window/fightBtn"));
    Frames(10);
    ASSERT_TRUE(Tap(std::string(kFight) + "Runbtn"));
    EXPECT_EQ(TextAt(std::string(kFight) + "Runbtn/Label"), "撤退中");
    for (int i = 0; i < 60 * 10 && At(kResult) == nullptr; ++i) Frames(1);
    ASSERT_NE(At(kResult), nullptr);
    EXPECT_EQ(TextAt(std::string(kResult) + "Title"), "失败");
    EXPECT_EQ(TextAt(std::string(kResult) + "Losses"), "无人阵亡");
    EXPECT_EQ(TeamNow(), (std::map<int32_t, int32_t>{{1001, 20}}));
}

TEST_F(BattleScreenTest, TheSpeedUpEndsTheSameFightInHalfTheFrames) {
    // A team that wins with its first hit: the fight lasts exactly one player's hit and the wait.
    Team(1001, 400);
    OpenLevelOne();
    const int normal = FightToResult();
    ASSERT_TRUE(Tap(std::string(kResult) + "closeBtn"));
    Frames(40);

    Team(1001, 400);
    OpenLevel(ids::kFirstLevel);
    ASSERT_TRUE(Tap(std::string(kLevelPop) + "Window/fightBtn"));
    Frames(1);
    ASSERT_NE(Fight(), nullptr);
    ASSERT_TRUE(Tap(std::string(kFight) + "speedBtn"));
    EXPECT_EQ(Fight()->Speed(), 2);
    EXPECT_EQ(TextAt(std::string(kFight) + "speedBtn/Label"), "加速 ×2");
    const double gameTime = screens->Scene().Time().time;
    int fast = 1;
    while (At(kResult) == nullptr && fast < 60 * 20) {
        Frames(1);
        ++fast;
    }
    EXPECT_NEAR(normal, static_cast<int>(60 * (2.1 + 1.5)), 2);
    EXPECT_NEAR(fast, normal / 2, 2) << "normal " << normal;
    // The rest of the screens ran at their own pace meanwhile.
    EXPECT_NEAR(screens->Scene().Time().time - gameTime, (fast - 1) / 60.0, 0.05);
}

TEST_F(BattleScreenTest, AnEmptyTeamIsRefusedWithATipAndNoBattle) {
    Team(1001, 0);
    OpenLevelOne();
    ASSERT_TRUE(Tap(std::string(kLevelPop) + "Window/fightBtn"));
    Frames(2);
    EXPECT_EQ(Fight(), nullptr);
    EXPECT_TRUE(TipShown("队伍里没有士兵，先去总部编队"));
    EXPECT_NE(At(kLevelPop), nullptr);
    // A bounty that is not in the list is refused the same way.
    EXPECT_FALSE(OpenFight(screens->Screens().Context(), 99, FightType::Offer));
}

TEST_F(BattleScreenTest, ABountyFightIsWonThroughTheSameBattleAndCannotBeFoughtTwice) {
    ASSERT_FALSE(M().Player().OfferList.empty());
    Team(1001, 400);
    const int32_t offerId = M().Player().OfferList[0].Id;
    const auto& reward = M().Tables().TbOfferConfig().Get(offerId).Reward;
    ASSERT_FALSE(reward.empty());
    const double held = M().ItemNum(reward[0]->Id);
    ASSERT_TRUE(OpenFight(screens->Screens().Context(), 0, FightType::Offer));
    Frames(2);
    EXPECT_EQ(TextAt(std::string(kFight) + "Title"), "悬赏1");
    for (int i = 0; i < 60 * 60 && At(kResult) == nullptr; ++i) Frames(1);
    ASSERT_NE(At(kResult), nullptr);
    EXPECT_EQ(TextAt(std::string(kResult) + "Title"), "胜利");
    EXPECT_TRUE(RewardShown(1));
    EXPECT_TRUE(M().Player().OfferList[0].isCompleted);
    EXPECT_EQ(M().Player().CurrentOfferCompleteValue, 1);
    EXPECT_GE(M().ItemNum(reward[0]->Id), held + reward[0]->Num);
    ASSERT_TRUE(Tap(std::string(kResult) + "closeBtn"));
    Frames(40);
    EXPECT_FALSE(OpenFight(screens->Screens().Context(), 0, FightType::Offer));
    Frames(2);
    EXPECT_EQ(Fight(), nullptr);
    EXPECT_TRUE(TipShown("这个悬赏已经完成了"));
}

// Pixels of `rect` (design space) that differ between two drawings of the screen.
int DifferingPixels(const std::filesystem::path& a, const std::filesystem::path& b, host::Rect rect) {
    SDL_Surface* x = IMG_Load(a.c_str());
    SDL_Surface* y = IMG_Load(b.c_str());
    int differing = 0;
    if (x != nullptr && y != nullptr && x->w == y->w && x->h == y->h && x->format->format == y->format->format) {
        const int bpp = x->format->BytesPerPixel;
        const int x0 = std::max(0, static_cast<int>(rect.min.x));
        const int x1 = std::min(x->w, static_cast<int>(rect.Max().x));
        const int y0 = std::max(0, x->h - static_cast<int>(rect.Max().y));
        const int y1 = std::min(x->h, x->h - static_cast<int>(rect.min.y));
        for (int row = y0; row < y1; ++row) {
            for (int col = x0; col < x1; ++col) {
                const auto* p = static_cast<const uint8_t*>(x->pixels) + row * x->pitch + col * bpp;
                const auto* q = static_cast<const uint8_t*>(y->pixels) + row * y->pitch + col * bpp;
                if (std::memcmp(p, q, static_cast<size_t>(bpp)) != 0) ++differing;
            }
        }
    }
    if (x != nullptr) SDL_FreeSurface(x);
    if (y != nullptr) SDL_FreeSurface(y);
    return differing;
}

TEST_F(BattleScreenTest, AFrameMidBattleDrawsBothSidesAndTheDamageNumbers) {
    host::SdlLibraries sdl(false);
    Team(1001, 20);
    OpenLevelOne();
    ASSERT_TRUE(Tap(std::string(kLevelPop) + "Window/fightBtn"));
    // Past the first turn's two hits, with the actors back in their slots.
    Frames(static_cast<int>(60 * 2.95));
    ASSERT_NE(Fight(), nullptr);
    const FightStage& stage = *Fight()->Stage();
    host::Node* mine = stage.ActorNode(1, 0);
    host::Node* theirs = stage.ActorNode(2, 0);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_LT(mine->WorldPosition().x, 360.0f);
    EXPECT_GT(theirs->WorldPosition().x, 360.0f);
    // Both hits show their numbers in the scene.
    host::Node* pool = At(std::string(kFight) + "DamagePool");
    std::vector<host::Node*> numbers;
    for (size_t i = 0; i < pool->ChildCount(); ++i) {
        host::Node* n = pool->Child(i);
        if (n->ActiveSelf() && n->Name().starts_with("Damage")) numbers.push_back(n);
    }
    ASSERT_EQ(numbers.size(), 2u);
    for (host::Node* n : numbers) {
        const host::Text* text = n->Find("Text") != nullptr ? n->Find("Text")->GetComponent<host::Text>() : nullptr;
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text.starts_with("-") && text->text.size() > 1) << text->text;
    }

    const host::Assets assets(MG_DEFAULT_ASSETS);
    std::filesystem::create_directories(dir);
    const std::filesystem::path full = dir / "full.png";
    const std::filesystem::path bare = dir / "bare.png";
    DrawToPng(screens->Scene(), assets, full);
    mine->SetActive(false);
    theirs->SetActive(false);
    for (host::Node* n : numbers) n->SetActive(false);
    DrawToPng(screens->Scene(), assets, bare);
    // What each of them covers is drawn: hiding it changes many pixels there.
    for (host::Node* n : std::vector<host::Node*>{mine, theirs, numbers[0], numbers[1]}) {
        EXPECT_GT(DifferingPixels(full, bare, n->WorldRect()), 150) << n->Path();
    }
}

}  // namespace
}  // namespace mg::app
