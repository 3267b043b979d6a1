// Statistics counters.
#include "state/GameStats.h"

namespace mg {

// Adds each earning to the total and to its source's share, and counts a played day when the date
// differs from the last one.
void GameStats::AddMoney(MoneySource source, double amount) {
    // Written as a negation so NaN is dropped along with zero and negative amounts.
    if (!(amount > 0.0)) return;
    moneyTotal += amount;
    switch (source) {
        case MoneySource::Industry: moneyIndustry += amount; break;
        case MoneySource::Offline: moneyOffline += amount; break;
        case MoneySource::Trade: moneyTrade += amount; break;
        case MoneySource::Rewards: moneyRewards += amount; break;
    }
}

void GameStats::PlayedOn(const std::string& day) {
    if (lastDayPlayed == day) return;
    lastDayPlayed = day;
    ++daysPlayed;
}

}  // namespace mg
