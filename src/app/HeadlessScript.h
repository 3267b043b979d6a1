// A script of what a person does to the game, for runs without a window: frames, time spent
// away, taps and typing by scene path, the application's life events, state dumps and
// screenshots. One action a line, '#' starts a comment. The whole script is read before
// anything runs, so a typo fails at once with its line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mg::app {

struct ScriptStep {
    enum class Kind { Frames, Wait, Click, Type, Pause, Resume, FocusLost, FocusGained, Quit, Dump, Screenshot, Scene };
    Kind kind = Kind::Frames;
    int line = 0;         // in the script, from 1
    int64_t frames = 0;   // Frames: how many
    double seconds = 0;   // Frames: each frame's time step; Wait: the time away
    std::string path;     // Click, Type: the scene path; Dump, Screenshot, Scene: the file to write
    std::string text;     // Type: what is typed
};

// A script that cannot be read: "<script>:<line>: <problem>".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The actions, one a line:
//   frames N [DT]      N frames of DT seconds (default 1/60)
//   wait S             S seconds pass with no frames (the game is away or closed)
//   click PATH         taps the button or toggle at the scene path
//   type PATH TEXT     types TEXT (the rest of the line) into the input field at PATH
//   pause | resume | focus-lost | focus-gained | quit
//   dump FILE          writes the player's state, as the save file holds it
//   screenshot FILE    draws the screen to a PNG
//   scene FILE         writes the live scene tree as JSON, as a player sees it
// `name` is the script's name in errors.
std::vector<ScriptStep> ParseScript(std::string_view text, const std::string& name);

// The usage lines of the actions, for the command's help.
extern const char* const kScriptActions;

}  // namespace mg::app
