// The player's statistics: time played, money earned in total and by where it came from,
// fights, draws by quality, adopted mice, watched videos and days played. Kept in its own file
// ("stats.json", see StatsFile) so the save's format stays as it is and an old save without
// statistics still loads.
#pragma once

#include "state/NullableText.h"
#include "state/OrderedMap.h"

#include <cstdint>

namespace mg {

// Where money came from, for the statistics.
enum class MoneySource { Rewards, Industry, Offline, Trade };

struct GameStats {
    double playSeconds = 0.0;
    double moneyTotal = 0.0;
    double moneyIndustry = 0.0;
    double moneyOffline = 0.0;
    double moneyTrade = 0.0;
    double moneyRewards = 0.0;  // levels, bounties, tasks, shop, competitions and the rest
    int32_t fightsWon = 0;
    int32_t fightsLost = 0;
    OrderedMap<int32_t, int32_t> drawsByQuality;  // quality value → items drawn
    int32_t miceAdopted = 0;
    int32_t videosWatched = 0;
    int32_t daysPlayed = 0;
    NullableText lastDayPlayed;  // "yyyy-MM-dd" of the last day counted

    // Counts `amount` of money earned from `source`.
    void AddMoney(MoneySource source, double amount);
    // Counts the local date `day` ("yyyy-MM-dd") as played, once.
    void PlayedOn(const std::string& day);

    template <typename V>
    void Visit(V& v);
    bool operator==(const GameStats&) const = default;
};

template <typename V>
void GameStats::Visit(V& v) {
    v("playSeconds", playSeconds);
    v("moneyTotal", moneyTotal);
    v("moneyIndustry", moneyIndustry);
    v("moneyOffline", moneyOffline);
    v("moneyTrade", moneyTrade);
    v("moneyRewards", moneyRewards);
    v("fightsWon", fightsWon);
    v("fightsLost", fightsLost);
    v("drawsByQuality", drawsByQuality);
    v("miceAdopted", miceAdopted);
    v("videosWatched", videosWatched);
    v("daysPlayed", daysPlayed);
    v("lastDayPlayed", lastDayPlayed);
}

}  // namespace mg
