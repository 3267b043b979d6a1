// Whether the player bot sees the player move forward. "Forward" is read from the screen: a
// level, a chapter or a won level shown for the first time, a training's or an industry's
// "Lv." rising, more soldiers or team places, diamonds or fame above their best, and money
// above its best while something on screen still costs more than the purse holds (money piling
// up with nothing left to buy is not progress). Each sign is kept at its best value.
#pragma once

#include "app/BotView.h"

#include <map>
#include <string>

namespace mg::app {

class BotProgress {
public:
    // Reads the signs on screen at game second `now`; true when one went beyond its best.
    bool Observe(const BotView& view, double now);
    // The signs above zero at their best values, for a person ("Diamond=120; Fame=600; ...").
    std::string Signs() const;
    // Whether the last Observe saw a sign besides money move forward: a step the player's own
    // taps made (money also grows by itself while the industries pay).
    bool ByPlay() const { return byPlay_; }
    // What moved forward last.
    const std::string& LastForward() const { return last_; }

private:
    bool Raise(const std::string& sign, double value);

    std::map<std::string, double> best_;
    double shortSeenAt_ = -1e300;
    std::string last_;
    bool byPlay_ = false;
};

}  // namespace mg::app
