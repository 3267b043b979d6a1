/*
 * Runs the draws of the pools and pays out what they give. A draw sets poolIndex, then DrawOnce
 * picks a kind, by a due guarantee or by weight, and hands over to the draw of that kind, which
 * gives the item or souvenir and updates the pool's record. OneDraw and TenDraw then count the
 * result by quality, open the pop-up and raise DrawEvent. InitPool has to run first, since the
 * pool list and the player pointer come from it.
 */
#include "features/DrawManager.h"
#include "config/GameIds.h"

#include "config/Tables.h"
#include "features/DrawPresentation.h"
#include "host/Log.h"
#include "rules/MainManager.h"
#include "rules/MathTools.h"

#include <stdexcept>
#include <string>

namespace mg {

namespace {
// The souvenir every new game's first draw from pool 1 gives.
constexpr int32_t kFirstDrawPoolId = 1;
constexpr int kTenDraws = 10;
}  // namespace

DrawManager::DrawManager(MainManager& main, DrawPresentation& pages) : main_(main), pages_(pages) {}

void DrawManager::InitPool() {
    // Clearing first lets InitPool run again without listing the pools twice. The list holds
    // borrowed pointers into the tables.
    poolList.clear();
    for (const auto* row : main_.Tables().TbDrawConfig().DataList()) poolList.push_back(row);
    // RequireInit tests this pointer, so a non-null player also marks the list as filled.
    player = &main_.Player();
}

DrawPoolBase& DrawManager::PoolData(int index) {
    RequireInit();
    if (index < 0 || index >= PoolCount()) {
        throw std::out_of_range("DrawManager: no pool at index " + std::to_string(index) + " of " +
                                std::to_string(PoolCount()));
    }
    // The record is looked up by the table row's Id, not by the index: the two need not be equal.
    return player->GetDrawPoolData(poolList[static_cast<size_t>(index)]->Id, main_.Records(), main_.Log());
}

bool DrawManager::IsComplete(const DrawPoolBase& pool) {
    // Souvenirs and industries count together: 5 of 8 and 2 of 2 make 7 against 10, not complete.
    // A pool with all four values at 0 counts as complete.
    return pool.CollectionCompleteValue + pool.IndustryCompleteValue ==
           pool.CollectionCompleteMax + pool.IndustryCompleteMax;
}

void DrawManager::OneDraw(int index) {
    // Fetched before poolIndex is set, so a bad index throws and leaves the current pool as it
    // was.
    DrawPoolBase& pool = PoolData(index);
    poolIndex = index;
    // pool.Id is the table's id, not the list index. This branch bypasses DrawOnce, so neither
    // guarantee counter moves.
    if (player->isFirstDraw && pool.Id == kFirstDrawPoolId) {
        main_.AddCollection(ids::kFirstDrawCollection);
        SetCollectionCompleteValue(pool);
        CountDrawn(DrawResultItem{ids::kFirstDrawCollection, 1, DrawResultType::Colleciton});
        pages_.OpenDrawResultPop({DrawResultItem{ids::kFirstDrawCollection, 1, DrawResultType::Colleciton}});
        player->isFirstDraw = false;
        // Every draw moves a counter or a completion the draw screen shows, so every one
        // is announced, guarantees and the first draw included.
        DrawEvent.Invoke();
        return;
    }
    bool weighted = false;
    const DrawResultItem result = DrawOnce(weighted);
    CountDrawn(result);
    pages_.OpenDrawResultPop({result});
    DrawEvent.Invoke();
}

void DrawManager::TenDraw(int index) {
    // Called for its checks: it throws on a bad index before poolIndex changes. DrawOnce fetches
    // the record itself.
    PoolData(index);
    poolIndex = index;
    std::vector<DrawResultItem> results;
    for (int i = 0; i < kTenDraws; ++i) {
        bool weighted = false;
        results.push_back(DrawOnce(weighted));
        CountDrawn(results.back());
    }
    pages_.OpenDrawResultPop(results);
    DrawEvent.Invoke();
}

void DrawManager::CountDrawn(const DrawResultItem& result) {
    const auto& tables = main_.Tables();
    // Souvenirs have their quality in the collection table; common items and industry items both
    // have theirs in the item table.
    const cfg::Quality quality = result.type == DrawResultType::Colleciton
                                     ? tables.TbCollectionConfig().Get(result.id).Quality
                                     : tables.TbItemConfig().Get(result.id).Quality;
    main_.Stats().drawsByQuality.FindOrCreate(static_cast<int32_t>(quality), [] { return 0; }) += 1;
}

DrawResultItem DrawManager::DrawOnce(bool& weighted) {
    DrawPoolBase& pool = PoolData(poolIndex);
    const auto& constants = main_.Tables().TbDrawCollectionConst();
    weighted = false;
    const bool souvenirsLeft = pool.CollectionCompleteValue < pool.CollectionCompleteMax;
    const bool industriesLeft = pool.IndustryCompleteValue < pool.IndustryCompleteMax;
    // The counters are tested before the draw. With a CollectionPromiseCount of 10, ten common
    // draws in a row bring the counter from 0 to 10 and the next draw is the souvenir. This test
    // comes first, so when both guarantees are due the industry one waits: a souvenir draw leaves
    // its counter alone.
    if (pool.collectionPoolPromiseNum >= constants.CollectionPromiseCount() && souvenirsLeft) {
        return SouvenirDraw(pool);
    }
    if (pool.industryPoolPromiseNum >= constants.IndustryPromiseCount() && industriesLeft) {
        return IndustryUnlockDraw(pool);
    }
    weighted = true;
    // The order has to match the PoolType values, because the picked index is compared with them
    // below. A complete kind weighs 0: weights 70, 20 and 10 with no souvenirs left become 70, 0
    // and 10, out of 80.
    const std::vector<int> weights{pool.CommonPoolWeight, souvenirsLeft ? pool.CollectionPoolWeight : 0,
                                   industriesLeft ? pool.IndustryWeight : 0};
    const int kind = MathTools::GetRandomIndexLinear(weights, weights[0] + weights[1] + weights[2], main_.Random());
    switch (kind) {
        case static_cast<int>(PoolType::Common):
            return CommonDraw(pool);
        case static_cast<int>(PoolType::Collection):
            return SouvenirDraw(pool);
        case static_cast<int>(PoolType::Industry):
            return IndustryUnlockDraw(pool);
        default:
            throw std::runtime_error("draw_tbdrawconfig: pool " + std::to_string(pool.Id) +
                                     " has no weight left to draw from");
    }
}

DrawResultItem DrawManager::CommonDraw(DrawPoolBase& pool) {
    const auto& entries = Pool().CommonPool;
    std::vector<int> weights;
    int total = 0;
    for (const auto& entry : entries) {
        weights.push_back(entry->Weight);
        total += entry->Weight;
    }
    const int picked = MathTools::GetRandomIndexLinear(weights, total, main_.Random());
    if (picked < 0) {
        throw std::runtime_error("draw_tbdrawconfig: pool " + std::to_string(pool.Id) +
                                 " has a CommonPool without weight");
    }
    main_.Log().Info("权重ID" + std::to_string(picked));
    const auto& entry = *entries[static_cast<size_t>(picked)];
    main_.AddItem(entry.Id, entry.Num);
    // A common draw moves both counters up; a successful souvenir or industry draw resets just its
    // own.
    pool.collectionPoolPromiseNum += 1;
    pool.industryPoolPromiseNum += 1;
    return DrawResultItem{entry.Id, entry.Num, DrawResultType::Item};
}

DrawResultItem DrawManager::SouvenirDraw(DrawPoolBase& pool) {
    const std::optional<int32_t> id = CollectionDraw();
    // Only reachable when the pool lists a souvenir twice (the count then never reaches its
    // maximum): the draw still pays.
    if (!id) return CommonDraw(pool);
    pool.collectionPoolPromiseNum = 0;
    // Recounted from what the player owns, which CollectionDraw has just extended, rather than
    // raised by one.
    SetCollectionCompleteValue(pool);
    main_.Log().Info("藏品解锁进度:" + std::to_string(pool.CollectionCompleteValue));
    return DrawResultItem{*id, 1, DrawResultType::Colleciton};
}

DrawResultItem DrawManager::IndustryUnlockDraw(DrawPoolBase& pool) {
    const std::optional<int32_t> id = IndustryDraw();
    if (!id) {
        // Every industry item of the pool came from elsewhere: nothing is left to draw there,
        // so that part counts as done (the pool can still complete and unlock the next) and
        // the paid draw gives a common item instead.
        pool.IndustryCompleteValue = pool.IndustryCompleteMax;
        main_.Log().Info("产业解锁进度:" + std::to_string(pool.IndustryCompleteValue));
        return CommonDraw(pool);
    }
    pool.industryPoolPromiseNum = 0;
    pool.IndustryCompleteValue += 1;
    main_.Log().Info("产业解锁进度:" + std::to_string(pool.IndustryCompleteValue));
    return DrawResultItem{*id, 1, DrawResultType::Industry};
}

std::optional<int32_t> DrawManager::CollectionDraw() {
    RequireInit();
    std::vector<int32_t> ids;
    std::vector<int> weights;
    int total = 0;
    for (const auto& entry : Pool().CollectionPool) {
        // Owned souvenirs are left out of both lists, so a picked position refers to ids and
        // weights, not to CollectionPool.
        if (player->GetCollection(entry->Id, main_.Log()) != nullptr) continue;
        ids.push_back(entry->Id);
        weights.push_back(entry->Weight);
        total += entry->Weight;
    }
    const int picked = MathTools::GetRandomIndexLinear(weights, total, main_.Random());
    if (picked < 0) return std::nullopt;
    const int32_t id = ids[static_cast<size_t>(picked)];
    main_.AddCollection(id);
    return id;
}

std::optional<int32_t> DrawManager::IndustryDraw() {
    RequireInit();
    std::vector<int32_t> ids;
    std::vector<int> weights;
    int total = 0;
    for (const auto& entry : Pool().IndustryPool) {
        if (main_.ItemNum(entry->Id) != 0.0) continue;
        ids.push_back(entry->Id);
        weights.push_back(entry->Weight);
        total += entry->Weight;
    }
    const int picked = MathTools::GetRandomIndexLinear(weights, total, main_.Random());
    // A negative index means there was nothing to pick; IndustryUnlockDraw then falls back to a
    // common draw.
    if (picked < 0) return std::nullopt;
    const int32_t id = ids[static_cast<size_t>(picked)];
    main_.AddItem(id, 1);
    return id;
}

void DrawManager::SetCollectionCompleteValue(DrawPoolBase& pool) {
    RequireInit();
    const auto& row = main_.Tables().TbDrawConfig().Get(pool.Id);
    int32_t owned = 0;
    for (const auto& entry : row.CollectionPool) {
        if (player->CollecitonList.Contains(entry->Id)) ++owned;
    }
    pool.CollectionCompleteValue = owned;
}

const cfg::draw::DrawConfig& DrawManager::Pool() const {
    if (poolIndex < 0 || poolIndex >= PoolCount()) {
        throw std::out_of_range("DrawManager: no pool at index " + std::to_string(poolIndex));
    }
    return *poolList[static_cast<size_t>(poolIndex)];
}

void DrawManager::RequireInit() const {
    if (player == nullptr) throw std::logic_error("DrawManager used before InitPool");
}

}  // namespace mg
