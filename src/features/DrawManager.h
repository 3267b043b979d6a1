// The gacha draws: single and ten draws from a pool, with the souvenir and industry guarantees,
// the weighted choice of the kind, and the completion counts that unlock the next pool.
#pragma once

#include "features/DrawResultItem.h"
#include "host/Event.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace cfg::draw {
class DrawConfig;
}

namespace mg {

class DrawPresentation;
class MainManager;
class PlayerData;
struct DrawPoolBase;

class DrawManager {
public:
    DrawManager(MainManager& main, DrawPresentation& pages);
    DrawManager(const DrawManager&) = delete;
    DrawManager& operator=(const DrawManager&) = delete;

    // At game start, once the player is online: the pools in table order and the player.
    void InitPool();
    // One draw from the pool at `index` of poolList; opens the result pop-up, then raises
    // DrawEvent (after every draw: a guarantee changes the counters as much as a weighted one).
    void OneDraw(int index);
    // Ten draws in a row from the pool at `index`; one result pop-up for all ten.
    void TenDraw(int index);
    // The souvenir draw on poolIndex: an unowned souvenir of the pool by weight. Nothing when
    // the pool has no unowned souvenir left.
    std::optional<int32_t> CollectionDraw();
    // The industry draw on poolIndex: one industry-unlock item of the pool not held yet, by
    // weight. Nothing when every one of them is already held.
    std::optional<int32_t> IndustryDraw();
    // Recounts the souvenirs of `pool` the player owns.
    void SetCollectionCompleteValue(DrawPoolBase& pool);

    // The player's record of the pool at `index` (made on first request).
    DrawPoolBase& PoolData(int index);
    static bool IsComplete(const DrawPoolBase& pool);
    int PoolCount() const { return static_cast<int>(poolList.size()); }

    std::vector<const cfg::draw::DrawConfig*> poolList;
    PlayerData* player = nullptr;
    host::Event DrawEvent;
    int poolIndex = 0;

private:
    // Steps 2-6 of a draw: the guarantees, else the weighted kind. `weighted` tells whether the
    // kind was chosen by weight.
    DrawResultItem DrawOnce(bool& weighted);
    // Counts what a draw gave in the statistics, by its quality.
    void CountDrawn(const DrawResultItem& result);
    DrawResultItem CommonDraw(DrawPoolBase& pool);
    DrawResultItem SouvenirDraw(DrawPoolBase& pool);
    DrawResultItem IndustryUnlockDraw(DrawPoolBase& pool);
    const cfg::draw::DrawConfig& Pool() const;
    void RequireInit() const;

    MainManager& main_;
    DrawPresentation& pages_;
};

}  // namespace mg
