/*
 * Computes the chance of each entry of a pool and prepares the numbers for display. Rows reads the
 * pool's table entries, what the player owns and the pool's record, and turns weights into
 * chances; ByQuality adds those chances up, and Percent formats a single one. Nothing is drawn or
 * paid here.
 */
#include "features/DrawPoolContentModel.h"

#include "config/Tables.h"
#include "features/DrawManager.h"
#include "rules/MainManager.h"
#include "state/DrawPoolBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace mg {

std::vector<DrawContentRow> DrawPoolContentModel::Rows(int index) {
    const auto& pool = *draws_.poolList.at(static_cast<size_t>(index));
    const DrawPoolBase& record = draws_.PoolData(index);
    const cfg::Tables& tables = main_.Tables();
    std::vector<DrawContentRow> souvenirs;
    std::vector<DrawContentRow> industries;
    std::vector<DrawContentRow> commons;
    int64_t souvenirWeight = 0;
    int64_t industryWeight = 0;
    int64_t commonWeight = 0;
    for (const auto& entry : pool.CollectionPool) {
        const auto& row = tables.TbCollectionConfig().Get(entry->Id);
        const bool owned = main_.Player().CollecitonList.Contains(entry->Id);
        // The chance field holds the raw weight for now; share below turns it into a probability.
        // An owned souvenir gets 0 but stays in the list.
        souvenirs.push_back({DrawResultType::Colleciton, entry->Id, 1, row.Name, row.Quality, double(owned ? 0 : entry->Weight), owned});
        if (!owned) souvenirWeight += entry->Weight;
    }
    for (const auto& entry : pool.IndustryPool) {
        const auto& row = tables.TbItemConfig().Get(entry->Id);
        const bool held = main_.ItemNum(entry->Id) > 0;
        industries.push_back({DrawResultType::Industry, entry->Id, entry->Num, row.Name, row.Quality, double(held ? 0 : entry->Weight), held});
        if (!held) industryWeight += entry->Weight;
    }
    for (const auto& entry : pool.CommonPool) {
        const auto& row = tables.TbItemConfig().Get(entry->Id);
        commons.push_back({DrawResultType::Item, entry->Id, entry->Num, row.Name, row.Quality, double(entry->Weight), false});
        commonWeight += entry->Weight;
    }
    // The kind's weight as the draw sees it: a complete kind weighs nothing.
    const double kindCommon = record.CommonPoolWeight;
    // Both conditions matter: the record may say incomplete while no candidate has weight left,
    // and the kind then must not take a share of the total.
    const double kindSouvenir =
        record.CollectionCompleteValue < record.CollectionCompleteMax && souvenirWeight > 0 ? record.CollectionPoolWeight : 0;
    const double kindIndustry =
        record.IndustryCompleteValue < record.IndustryCompleteMax && industryWeight > 0 ? record.IndustryWeight : 0;
    const double total = kindCommon + kindSouvenir + kindIndustry;
    auto share = [total](std::vector<DrawContentRow>& rows, double kind, int64_t weights) {
        // Kind weights 70, 20 and 10 and a souvenir of weight 5 among 20 give 20 / 100 * 5 / 20 =
        // 0.05. The guard avoids a division by zero. As chance is overwritten, share may run only
        // once per list.
        for (DrawContentRow& r : rows) r.chance = total > 0 && weights > 0 ? kind / total * r.chance / double(weights) : 0.0;
    };
    share(souvenirs, kindSouvenir, souvenirWeight);
    share(industries, kindIndustry, industryWeight);
    share(commons, kindCommon, commonWeight);
    std::vector<DrawContentRow> rows = std::move(souvenirs);
    rows.insert(rows.end(), industries.begin(), industries.end());
    rows.insert(rows.end(), commons.begin(), commons.end());
    return rows;
}

std::vector<DrawQualityShare> DrawPoolContentModel::ByQuality(const std::vector<DrawContentRow>& rows) {
    // The map sorts by the quality's integer value, and the reverse walk below puts the highest
    // first.
    std::map<int, double> sums;
    for (const DrawContentRow& r : rows) {
        if (r.chance > 0) sums[static_cast<int>(r.quality)] += r.chance;
    }
    std::vector<DrawQualityShare> out;
    for (auto it = sums.rbegin(); it != sums.rend(); ++it) out.push_back({static_cast<cfg::Quality>(it->first), it->second});
    return out;
}

std::string DrawPoolContentModel::Percent(double chance) {
    const double percent = chance * 100.0;
    if (percent <= 0.0) return "0%";
    char buffer[32];
    // Two significant figures below 1%, one decimal above, none for whole numbers.
    if (percent < 1.0) {
        // 0.123 prints as 0.12%, while 0.999 rounds up to 1%.
        std::snprintf(buffer, sizeof buffer, "%.2g%%", percent);
    } else if (std::fabs(percent - std::round(percent)) < 0.05) {
        // Values that one decimal would show as .0 print whole: 24.97 gives 25%, while 12.5 falls
        // through and gives 12.5%.
        std::snprintf(buffer, sizeof buffer, "%.0f%%", percent);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.1f%%", percent);
    }
    return buffer;
}

}  // namespace mg
