// The player bot's policy: what it remembers between taps, what one decision is (a tap by
// scene path, or letting time pass), and the behaviours it tries in priority order. Every
// behaviour decides from the screen alone (see BotView); BotBehaviours.cpp lists them.
#pragma once

#include "app/BotView.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mg::app {

// What the bot remembers of its own play (never the player's record).
struct BotMemory {
    double now = 0.0;                          // game seconds since the run began
    std::map<std::string, double> restUntil;   // a path not to tap again before this second
    std::string panel;                         // the full screen on top at the last decision
    std::string popup;                         // the pop-up on top then, if any
    std::set<std::string> doneOnPanel;         // tabs and once-a-visit taps on that full screen
    std::set<std::string> doneOnPopup;         // the same on that pop-up
    size_t errand = 0;                         // the next main-panel button in the rotation
    std::map<std::string, double> lostWith;    // a level's title → the team strength that lost it
    std::string fighting;                      // the level whose battle was launched
    double videoAt = -1e9;                     // when the bot last started a rewarded video
    double strength = 0.0;                     // the team strength (attack × hit points) seen last
    bool tooWeak = false;                      // the last level pop-up was closed: the team too weak
    std::map<std::string, double> enemyOf;     // a level's "k-j" → the enemy strength its pop-up showed
    std::string chapterSeen;                   // the "k" of the last level pop-up
    int wins = 0;
    int losses = 0;
    struct Band {
        double low = 0.0;
        double high = 0.0;
        int seen = 0;
    };
    std::map<std::string, Band> prices;        // a good's row → the prices it has shown
    // The loop guard: when each path was tapped since the player last moved forward by play.
    std::map<std::string, std::deque<double>> tappedAt;
    std::map<std::string, double> asideUntil;  // a path the loop guard put aside until this second

    // Neither resting nor put aside by the loop guard.
    bool MayTap(const std::string& path) const;
    bool PutAside(const std::string& path) const;
    // A tap on `path` was made now. The same path tapped kLoopTaps times within kLoopWindow
    // game seconds with no step forward in between is put aside for kLoopRest seconds, so no
    // behaviour can keep the bot going round in a circle.
    void Tapped(const std::string& path);
    // The player moved forward by play (not money alone): every tap counts afresh.
    void Forward() { tappedAt.clear(); }
    // The once-a-visit taps done on the screen at `top` (a pop-up or a full screen).
    std::set<std::string>& Done(const std::string& top) { return top == popup ? doneOnPopup : doneOnPanel; }
    // Not before `seconds` from now (a longer rest already set stays).
    void Rest(const std::string& path, double seconds);
};

struct BotAct {
    // Scroll: a swipe over the list at `path`, `seconds` wheel steps (negative: further down).
    enum class Kind { Tap, Wait, Scroll };
    Kind kind = Kind::Wait;
    std::string path;         // Tap: the scene path
    double seconds = 0.0;     // Wait: how long
    bool fineFrames = false;  // Wait: in frames of 1/60 s (an animation or a battle plays)
    // Tap: a close or back button, or the answer that closes a question or an amount chooser:
    // never put aside, it is the way out (the tap that opened the pop-up is what repeats).
    bool leaves = false;
    // Tap: a visit (a main-panel button, a tab): the bot looking around, never put aside.
    bool visits = false;
    // Whether the loop guard counts this decision.
    bool Guarded() const { return kind != Kind::Wait && !leaves && !visits; }
    std::string behaviour;    // which behaviour chose it
};

struct BotBehaviour {
    const char* name;
    const char* does;  // one line for a person
    std::optional<BotAct> (*decide)(const BotView& view, BotMemory& memory);
};

// The loop guard's figures.
inline constexpr int kLoopTaps = 4;
inline constexpr double kLoopWindow = 300.0;
inline constexpr double kLoopRest = 600.0;
// How many swipes down a list the bot makes on each visit of its screen.
inline constexpr int kScanSteps = 8;

// The behaviours in priority order: the first that has something to do decides.
const std::vector<BotBehaviour>& BotBehaviours();

// The first behaviour's decision; waiting a while when none has anything to do. A behaviour's
// tap on a path put aside by the loop guard counts as nothing to do, and the next one acts.
BotAct Decide(const BotView& view, BotMemory& memory);

// "12.5K" → 12500, "3M" → 3e6: the first number in `text` with its abbreviation; nothing when
// the text holds no number.
std::optional<double> ReadAmount(std::string_view text);
// Every number in `text`, abbreviations applied.
std::vector<double> ReadAmounts(std::string_view text);

}  // namespace mg::app
