// The badge conditions: how many things wait behind each node of the red-dot tree, counted
// from the player and the tables. A node of the tree counts what its children count; a leaf
// counts one feature's things to collect or do. The tree (reddot_tbreddotconfig) and what
// each leaf means:
//   1 the main panel
//   2 总部: 21 a soldier training the player can afford, 22 a headquarters training the player
//     can afford, 23 soldiers waiting in reserve while the team has room
//   3 商业: 31 an industry level the player can afford, 32 goods held that sell above their
//     average buying price
//   4 战役: 41–45 a chapter that can be unlocked (locked, fame and money enough)
//   5 宝库: 51–53 enough coins for a draw of pool 1, 2, 3 (pools open)
//   6 鼠鼠: 61 training candidates waiting, 62 a competition finished, 63 a video training
//     charge while the video slot stands idle
//   7 任务: 71 a main task to claim, 72 a daily task step to claim
//   8 商店: a free or video item not yet taken today
//   9 仓库: 91 a souvenir the materials held can level
#pragma once

#include <cstdint>
#include <vector>

namespace mg {

class MainManager;
class RedDotInfo;

class RedDotHelper {
public:
    explicit RedDotHelper(const MainManager& main) : main_(main) {}

    // What waits behind badge `id` (0: nothing; a node: the sum of its children). An id the
    // tree does not have counts 0.
    int Count(int32_t id) const;
    // Recounts every badge of `infos` from the player of `main`.
    static void CheckAll(const MainManager& main, const std::vector<RedDotInfo*>& infos);
    // Outside the tree, for the mice screen's display tab: display slots standing empty while a
    // mouse that is not on display could fill them.
    int IdleDisplaySlots() const;

private:
    int Leaf(int32_t id) const;
    int AffordableTrainings(bool headquartersWide) const;
    int ReserveWithRoom() const;
    int AffordableIndustries() const;
    int ProfitableGoods() const;
    int UnlockableChapter(int index) const;
    int DrawablePool(int index) const;
    int WaitingCandidates() const;
    int FinishedMatches() const;
    int IdleVideoTraining() const;
    int ClaimableMainTasks() const;
    int ClaimableDayTasks() const;
    int FreeShopItems() const;
    int LevellableSouvenirs() const;

    const MainManager& main_;
};

}  // namespace mg
