// What the player bot writes about its run: the timeline of the player's state (sampled from
// the record only to write it down; the bot never decides from it), the milestones, every
// refusal tip it met, the dead ends; as timeline.csv, summary.json and summary.txt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mg {
class MainManager;
}

namespace mg::app {

struct TimelineRow {
    double gameSeconds = 0;
    int32_t levelId = 0;  // the furthest level won, 0 before the first win
    int32_t chapter = 0;
    double money = 0;
    double diamonds = 0;
    double fame = 0;
    double teamAtk = 0;
    double teamHp = 0;
    int64_t soldiers = 0;    // in reserve and in the team
    int64_t industries = 0;  // the sum of the open industries' levels
    int64_t mice = 0;
    double playSeconds = 0;    // time in the game, without the time away
    double incomePerHour = 0;  // what the open industries pay in an hour of play
};

// The end of one session of play: what was left unspent, against the income of an hour.
struct SessionEnd {
    int number = 0;  // 1 for the first session
    double gameSeconds = 0;
    double money = 0;
    double incomePerHour = 0;
};

// A milestone and when it arrived, in game time (the time away counted) and in play time.
struct Milestone {
    std::string name;
    double gameSeconds = 0;
    double playSeconds = 0;
};

struct DeadEnd {
    double start = 0;  // game second the stretch began
    std::string saw;   // what was on screen at its end
};

class BotRecord {
public:
    // The last level of the campaign, for the "last_level" milestone.
    explicit BotRecord(int32_t lastLevel) : lastLevel_(lastLevel) {}

    // Takes a row of the player's state at game second `now`, and the milestones it reaches.
    void Sample(const MainManager& rules, double now, double play = 0);
    // The game closes for the time away: the last sample is the session's end.
    void EndSession();
    // The first game second a behaviour of the bot tapped something (draws, mice, shop...).
    void Used(const std::string& behaviour, double now);
    void Add(const TimelineRow& row);
    void Tip(const std::string& text) { ++tips_[text]; }
    void Dead(DeadEnd end) { deadEnds_.push_back(std::move(end)); }
    void Problem(std::string text) { problems_.push_back(std::move(text)); }
    void SetTaps(int64_t taps) { taps_ = taps; }

    const std::vector<TimelineRow>& Timeline() const { return rows_; }
    // The milestones ("first_win", "level_1005", "level_1010", "chapter_N", "last_level") in
    // arrival order.
    const std::vector<Milestone>& Milestones() const { return milestones_; }
    const std::vector<DeadEnd>& DeadEnds() const { return deadEnds_; }
    const std::map<std::string, int>& Tips() const { return tips_; }

    std::string TimelineCsv() const;
    std::string SummaryJson() const;
    std::string SummaryText() const;
    // Writes timeline.csv, summary.json and summary.txt into `dir` (made when missing);
    // throws std::runtime_error when a file cannot be written.
    void WriteFiles(const std::filesystem::path& dir) const;

private:
    void Reach(const std::string& milestone, const TimelineRow& row);

    int32_t lastLevel_;
    std::vector<TimelineRow> rows_;
    std::vector<Milestone> milestones_;
    std::vector<SessionEnd> sessions_;
    std::vector<std::pair<std::string, double>> firstUses_;
    std::map<std::string, int> tips_;
    std::vector<DeadEnd> deadEnds_;
    std::vector<std::string> problems_;
    int64_t taps_ = 0;
};

}  // namespace mg::app
