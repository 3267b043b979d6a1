/*
 * Gathers the facts of one bot run in memory and renders them as CSV, JSON and readable text.
 * Sample turns the rules' state into a TimelineRow and hands it to Add, which appends it and
 * checks it for milestones through Reach. EndSession copies from the newest row, so a fresh Sample
 * has to come before it. The three renderers read the same lists without changing them, and
 * WriteFiles calls them and puts the results on disk.
 */
#include "app/BotRecord.h"

#include "config/GameIds.h"
#include "host/Files.h"
#include "host/JsonWriter.h"
#include "rules/MainManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace mg::app {

namespace {

// Keeps 15 significant digits and drops trailing zeros: 999999999999999 is written out in full,
// while 1e15 becomes "1e+15".
std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// "2 h 05 min" / "3 d 4 h" / "12 min 30 s": game time for a person.
std::string PlayTime(double seconds) {
    const auto s = static_cast<long long>(seconds);
    char buf[64];
    // 93784 s gives "1 d 2 h (26.1 h)": 93784 / 3600 is 26, and 26 % 24 leaves 2.
    if (s >= 86400) {
        std::snprintf(buf, sizeof buf, "%lld d %lld h (%.1f h)", s / 86400, s / 3600 % 24, seconds / 3600.0);
    } else if (s >= 3600) {
        std::snprintf(buf, sizeof buf, "%lld h %02lld min", s / 3600, s / 60 % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%lld min %02lld s", s / 60, s % 60);
    }
    return buf;
}

}  // namespace

void BotRecord::Sample(const MainManager& rules, double now, double play) {
    const PlayerData& p = rules.Player();
    TimelineRow row;
    row.gameSeconds = now;
    row.playSeconds = play;
    row.levelId = p.CurrentLevelID;
    row.chapter = p.CurrentChapterID;
    row.money = rules.ItemNum(ids::kMoney);
    row.diamonds = rules.ItemNum(ids::kDiamond);
    row.fame = rules.ItemNum(ids::kFame);
    row.teamAtk = p.TeamAtk;
    row.teamHp = p.TeamHp;
    for (const auto& [id, soldier] : p.Soldiers) row.soldiers += int64_t(soldier.Num) + soldier.BattleNum;
    // The property counts in thousandths on top of the base, so 250 gives a factor of 1.25.
    const double business = rules.PropertyNum(cfg::Property::Business) / 1000.0 + 1.0;
    for (const auto& [id, industry] : p.IndustryList) {
        if (!industry.isUnlock) continue;
        row.industries += industry.level;
        // A cycle of zero would divide by zero below; industries that pay something other than
        // money add to the level sum but not to the income.
        if (industry.Cycle > 0 && industry.Income.id == ids::kMoney) {
            // The payout is cut to a whole number per cycle before it is scaled to an hour: 15 ×
            // 1.25 = 18.75 pays 18, and with a 60 s cycle that makes 1080 an hour.
            row.incomePerHour += std::trunc(industry.Income.num * business) * 3600.0 / industry.Cycle;
        }
    }
    row.mice = static_cast<int64_t>(p.MouseList.size());
    Add(row);
}

void BotRecord::Add(const TimelineRow& row) {
    rows_.push_back(row);
    if (row.levelId > 0) Reach("first_win", row);
    // Compared with >= because a level can be passed between two samples; the milestone then
    // arrives with the first row beyond it.
    if (row.levelId >= 1005) Reach("level_1005", row);
    if (row.levelId >= 1010) Reach("level_1010", row);
    if (row.chapter > 0) Reach("chapter_" + std::to_string(row.chapter), row);
    // A lastLevel_ of 0 means the last level is unknown and switches this milestone off; otherwise
    // the very first row would reach it.
    if (lastLevel_ > 0 && row.levelId >= lastLevel_) Reach("last_level", row);
}

// The first arrival wins. The times are those of the sampled row, so a milestone is dated no finer
// than the sampling interval.
void BotRecord::Reach(const std::string& milestone, const TimelineRow& row) {
    const bool known = std::any_of(milestones_.begin(), milestones_.end(), [&](const Milestone& m) { return m.name == milestone; });
    if (!known) milestones_.push_back({milestone, row.gameSeconds, row.playSeconds});
}

void BotRecord::EndSession() {
    if (rows_.empty()) return;
    const TimelineRow& last = rows_.back();
    sessions_.push_back({int(sessions_.size()) + 1, last.gameSeconds, last.money, last.incomePerHour});
}

void BotRecord::Used(const std::string& behaviour, double now) {
    const bool known = std::any_of(firstUses_.begin(), firstUses_.end(), [&](const auto& u) { return u.first == behaviour; });
    if (!known) firstUses_.emplace_back(behaviour, now);
}

std::string BotRecord::TimelineCsv() const {
    std::string out =
        "game_seconds,level_id,chapter,money,diamonds,fame,team_atk,team_hp,soldiers,industries,mice,play_seconds,income_per_hour\n";
    // The header above and the fields below are matched by position alone, so a new column must go
    // in at the same place in both.
    for (const TimelineRow& r : rows_) {
        out += std::to_string(std::llround(r.gameSeconds)) + "," + std::to_string(r.levelId) + "," + std::to_string(r.chapter) + "," +
               Number(r.money) + "," + Number(r.diamonds) + "," + Number(r.fame) + "," + Number(r.teamAtk) + "," +
               Number(r.teamHp) + "," + std::to_string(r.soldiers) + "," + std::to_string(r.industries) + "," +
               std::to_string(r.mice) + "," + std::to_string(std::llround(r.playSeconds)) + "," +
               std::to_string(std::llround(r.incomePerHour)) + "\n";
    }
    return out;
}

std::string BotRecord::SummaryJson() const {
    host::JsonWriter out;
    out.BeginObject();
    out.Key("game_seconds").Double(rows_.empty() ? 0.0 : rows_.back().gameSeconds);
    out.Key("taps").Int(taps_);
    out.Key("milestones").BeginObject();
    for (const Milestone& m : milestones_) out.Key(m.name).Double(m.gameSeconds);
    out.EndObject();
    out.Key("milestones_play").BeginObject();
    for (const Milestone& m : milestones_) out.Key(m.name).Double(m.playSeconds);
    out.EndObject();
    out.Key("first_use").BeginObject();
    for (const auto& [name, second] : firstUses_) out.Key(name).Double(second);
    out.EndObject();
    out.Key("sessions").BeginArray();
    for (const SessionEnd& e : sessions_) {
        out.BeginObject().Key("session").Int(e.number).Key("game_seconds").Double(e.gameSeconds).Key("money").Double(e.money);
        out.Key("income_per_hour").Double(e.incomePerHour).EndObject();
    }
    out.EndArray();
    out.Key("dead_ends").BeginArray();
    for (const DeadEnd& d : deadEnds_) out.BeginObject().Key("start").Double(d.start).Key("saw").String(d.saw).EndObject();
    out.EndArray();
    out.Key("tips").BeginObject();
    for (const auto& [text, count] : tips_) out.Key(text).Int(count);
    out.EndObject();
    out.Key("problems").BeginArray();
    for (const std::string& p : problems_) out.String(p);
    out.EndArray();
    out.EndObject();
    return out.Take() + "\n";
}

std::string BotRecord::SummaryText() const {
    std::string out = "玩家机器人 — 游戏时间 " + PlayTime(rows_.empty() ? 0.0 : rows_.back().gameSeconds) + "，点击 " +
                      std::to_string(taps_) + " 次\n\n里程碑:\n";
    if (milestones_.empty()) out += "  (none)\n";
    for (const Milestone& m : milestones_) {
        out += "  " + m.name + "  " + PlayTime(m.gameSeconds) + "  (play " + PlayTime(m.playSeconds) + ")\n";
    }
    out += "\n首次使用 (first use of each feature):\n";
    if (firstUses_.empty()) out += "  (none)\n";
    for (const auto& [name, second] : firstUses_) out += "  " + name + "  " + PlayTime(second) + "\n";
    // The sessions that left more than two hours of income unspent.
    int idle = 0;
    std::string idleList;
    for (const SessionEnd& e : sessions_) {
        // With an income of 3000 an hour, 7500 left over counts and 6000 does not; a session
        // without income is skipped, as two hours of nothing would flag any money at all.
        if (e.incomePerHour > 0 && e.money > 2.0 * e.incomePerHour) {
            ++idle;
            if (idle <= 8) idleList += " " + std::to_string(e.number);
        }
    }
    out += "\n会话 (sessions): " + std::to_string(sessions_.size()) + "; left over two hours of income unspent: " +
           std::to_string(idle) + (idle > 0 ? " (sessions" + idleList + (idle > 8 ? " ...)" : ")") : "") + "\n";
    out += "\n提示 (refusal tips met, with counts):\n";
    if (tips_.empty()) out += "  (none)\n";
    // The map is ordered by text, so the tips are copied out to sort by count; the stable sort
    // keeps text order among equal counts.
    std::vector<std::pair<std::string, int>> tips(tips_.begin(), tips_.end());
    std::stable_sort(tips.begin(), tips.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [text, count] : tips) out += "  " + std::to_string(count) + " × " + text + "\n";
    out += "\n死局 (dead ends: 30 game minutes without moving forward):\n";
    if (deadEnds_.empty()) out += "  (none)\n";
    for (const DeadEnd& d : deadEnds_) out += "  from " + PlayTime(d.start) + ": " + d.saw + "\n";
    if (!problems_.empty()) {
        out += "\n问题 (problems):\n";
        for (const std::string& p : problems_) out += "  " + p + "\n";
    }
    return out;
}

void BotRecord::WriteFiles(const std::filesystem::path& dir) const {
    std::error_code ec;
    // This form does not throw: a directory that could not be made shows up as a failed write
    // below, which does.
    std::filesystem::create_directories(dir, ec);
    // All three texts are built before the first write; a failed write then stops the loop,
    // leaving the files already written in place.
    for (const auto& [name, text] : {std::pair{"timeline.csv", TimelineCsv()}, std::pair{"summary.json", SummaryJson()},
                                     std::pair{"summary.txt", SummaryText()}}) {
        std::string error;
        if (!host::WriteFileAtomic(dir / name, text, &error)) {
            throw std::runtime_error("cannot write " + (dir / name).string() + ": " + error);
        }
    }
}

}  // namespace mg::app
