// Statistics rows.
#include "features/StatsReport.h"

#include "config/common/CommonEnums.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mg {
namespace {

std::string Whole(double value) {
    char buf[48];
    // "%.0f" alone rounds to the nearest whole number; the floor makes 2.7 read 2 and not 3.
    // snprintf cuts a number longer than the buffer instead of overrunning it.
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(value));
    return buf;
}

const char* QualityName(int32_t quality) {
    switch (static_cast<cfg::Quality>(quality)) {
        case cfg::Quality::Gray: return "灰";
        case cfg::Quality::White: return "白";
        case cfg::Quality::Blue: return "蓝";
        case cfg::Quality::Purple: return "紫";
        case cfg::Quality::Orange: return "橙";
        case cfg::Quality::Red: return "红";
    }
    // Reached by a number outside the listed qualities, so an unknown one still gets a label in
    // the draw row.
    return "?";
}

}  // namespace

std::string StatsReport::Duration(double seconds) {
    // The fraction is dropped and a negative time counts as 0.
    const auto total = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
    char buf[64];
    // Hours are not carried into days: 90061 seconds read "25小时01分01秒".
    std::snprintf(buf, sizeof buf, "%lld小时%02lld分%02lld秒", static_cast<long long>(total / 3600),
                  static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    return buf;
}

std::vector<StatsRow> StatsReport::Rows(const GameStats& s) {
    // The breakdown and its sum are gathered in one pass before the rows are built. Counts of 3
    // blue and 1 purple give "蓝 3 紫 1" and a total of 4, so the draw row reads "4（蓝 3 紫 1）";
    // without entries it is just "0".
    std::string draws;
    int32_t drawTotal = 0;
    for (const auto& [quality, count] : s.drawsByQuality) {
        if (!draws.empty()) draws += " ";
        draws += std::string(QualityName(quality)) + " " + std::to_string(count);
        drawTotal += count;
    }
    return {
        {"游戏时间", Duration(s.playSeconds)},
        {"累计金币", Whole(s.moneyTotal)},
        {"产业收入", Whole(s.moneyIndustry)},
        {"离线收益", Whole(s.moneyOffline)},
        {"贸易收入", Whole(s.moneyTrade)},
        {"奖励收入", Whole(s.moneyRewards)},
        {"战斗胜利", std::to_string(s.fightsWon)},
        {"战斗失败", std::to_string(s.fightsLost)},
        {"抽奖次数", std::to_string(drawTotal) + (draws.empty() ? "" : "（" + draws + "）")},
        {"领养斗鼠", std::to_string(s.miceAdopted)},
        {"观看视频", std::to_string(s.videosWatched)},
        {"游戏天数", std::to_string(s.daysPlayed)},
    };
}

}  // namespace mg
