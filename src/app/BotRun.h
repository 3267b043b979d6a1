// The player bot's run: the game headless on the real session and screens with a clock that
// only the bot moves, its policy deciding from the screen each step, frames of 1/60 s while
// it acts and longer steps while it waits, the game closed and reopened on its save when the
// options say so, and the record of it all written at the end.
#pragma once

#include "app/Game.h"

#include <cstdio>
#include <filesystem>

namespace mg::app {

struct BotOptions {
    GameOptions game;              // its fixedNow is where the clock starts
    double minutes = 10.0;         // of play
    std::filesystem::path out = "bot-out";
    double offlineEveryMinutes = 0.0;  // 0: one session
    double offlineHours = 0.0;
    std::FILE* progress = nullptr;     // the progress bar goes here (null: none)
    std::FILE* trace = nullptr;        // every decision goes here, a line each (null: none)
};

// Plays, writes timeline.csv, chart.png, summary.json and summary.txt into `options.out`, and
// returns the exit code: 0, or 1 on a dead end, a crash or a screen that cannot be read.
int PlayBot(const BotOptions& options);

}  // namespace mg::app
