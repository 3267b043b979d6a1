/*
 * Turns script text into a list of steps, throwing ScriptError at the first line that does not
 * fit, so a caller gets the complete list or nothing. ParseScript cuts the text into lines and
 * drops comments; ReadStep then peels words off the front of a line with NextWord and checks that
 * none are left over. Words travel as views into the caller's text and are copied into strings
 * once they land in a step. Reader carries the script name and line number to wherever an error is
 * raised.
 */
#include "app/HeadlessScript.h"

#include <charconv>
#include <cmath>
#include <map>

namespace mg::app {

const char* const kScriptActions =
    "  frames N [DT]      N frames of DT seconds (default 1/60)\n"
    "  wait S             S seconds pass with no frames (the game is away or closed)\n"
    "  click PATH         taps the button or toggle at the scene path\n"
    "  type PATH TEXT     types TEXT (the rest of the line) into the input field at PATH\n"
    "  pause | resume | focus-lost | focus-gained | quit\n"
    "  dump FILE          writes the player's state, as the save file holds it\n"
    "  screenshot FILE    draws the screen to a PNG\n"
    "  scene FILE         writes the live scene tree as JSON: every node's path, name, whether it\n"
    "                     is active and visible, its rectangle on screen, its text, whether it takes taps\n";

namespace {

using Kind = ScriptStep::Kind;

// Ten years away, and an hour a frame, are more than any check needs.
constexpr double kLongestWait = 10 * 365 * 86400.0;
constexpr double kLongestFrame = 3600.0;

// Counting '\r' as space keeps it out of the last word when lines end in CRLF.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits off the first word of `rest`, leaving the remainder without its leading spaces.
std::string_view NextWord(std::string_view& rest) {
    size_t start = 0;
    while (start < rest.size() && IsSpace(rest[start])) ++start;
    size_t end = start;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    const std::string_view word = rest.substr(start, end - start);
    // The remainder is trimmed at both ends, so an empty `rest` means no words are left; callers
    // rely on that test. Spaces inside it stay, which typed text needs.
    rest.remove_prefix(end);
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    return word;
}

template <typename Number>
bool ParseNumber(std::string_view word, Number& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be consumed: "1.5" read as an integer stops at the '.' and is refused.
    // Overflow is refused through the error code.
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

struct Reader {
    const std::string& name;
    int line;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError(name + ":" + std::to_string(line) + ": " + problem);
    }
    double Seconds(std::string_view word, const char* what, double most) const {
        double value = 0;
        // from_chars accepts "inf" and "nan" for a double, hence the finite check.
        if (!ParseNumber(word, value) || !std::isfinite(value) || value < 0) {
            Fail(std::string(what) + " needs a number of seconds of at least 0, got '" + std::string(word) + "'");
        }
        if (value > most) Fail(std::string(what) + " is at most " + std::to_string(int64_t(most)) + " s, got " + std::string(word));
        return value;
    }
};

ScriptStep ReadStep(std::string_view words, const Reader& at) {
    static const std::map<std::string_view, Kind> kinds = {
        {"frames", Kind::Frames}, {"wait", Kind::Wait},           {"click", Kind::Click},
        {"type", Kind::Type},     {"pause", Kind::Pause},         {"resume", Kind::Resume},
        {"focus-lost", Kind::FocusLost}, {"focus-gained", Kind::FocusGained}, {"quit", Kind::Quit},
        {"dump", Kind::Dump},     {"screenshot", Kind::Screenshot}, {"scene", Kind::Scene},
    };
    const std::string_view action = NextWord(words);
    const auto kind = kinds.find(action);
    if (kind == kinds.end()) at.Fail("unknown action '" + std::string(action) + "'");
    ScriptStep step;
    step.kind = kind->second;
    step.line = at.line;
    switch (step.kind) {
        case Kind::Frames: {
            const std::string_view count = NextWord(words);
            if (!ParseNumber(count, step.frames) || step.frames < 0) {
                at.Fail("frames needs a whole number of frames, got '" + std::string(count) + "'");
            }
            step.seconds = 1.0 / 60.0;
            // The default of 1/60 stands unless a second word follows: "frames 60 0.5" gives 60
            // frames of 0.5 s.
            if (!words.empty()) step.seconds = at.Seconds(NextWord(words), "the frame time step", kLongestFrame);
            break;
        }
        case Kind::Wait:
            step.seconds = at.Seconds(NextWord(words), "wait", kLongestWait);
            break;
        case Kind::Click:
        case Kind::Dump:
        case Kind::Screenshot:
        case Kind::Scene:
            step.path = std::string(NextWord(words));
            if (step.path.empty()) at.Fail(std::string(action) + " needs a " + (step.kind == Kind::Click ? "scene path" : "file"));
            break;
        case Kind::Type:
            step.path = std::string(NextWord(words));
            step.text = std::string(words);
            if (step.path.empty() || step.text.empty()) at.Fail("type needs a scene path and the text");
            // The text was taken whole, so the leftover check below must find nothing.
            words = {};
            break;
        default:
            break;
    }
    // Catches extra words for every action, such as "pause now" or "click A B"; a path therefore
    // cannot contain spaces.
    if (!words.empty()) at.Fail("unexpected '" + std::string(words) + "' after " + std::string(action));
    return step;
}

}  // namespace

std::vector<ScriptStep> ParseScript(std::string_view text, const std::string& name) {
    std::vector<ScriptStep> steps;
    int line = 0;
    // The second condition lets an empty script through once; a final newline adds no extra line.
    while (!text.empty() || line == 0) {
        ++line;
        const size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // '#' starts a comment where it starts a word, so a typed "ab#1" stays whole.
        for (size_t i = 0; i < current.size(); ++i) {
            // This applies to typed text as well: "type P say #1" types "say".
            if (current[i] == '#' && (i == 0 || IsSpace(current[i - 1]))) {
                current = current.substr(0, i);
                break;
            }
        }
        // Probing a copy leaves `current` whole for ReadStep. Blank lines are skipped after being
        // counted, so reported line numbers match the script.
        std::string_view probe = current;
        if (NextWord(probe).empty()) continue;
        // Checked before the line is read, so even an unknown action after quit gets this error.
        if (!steps.empty() && steps.back().kind == ScriptStep::Kind::Quit) {
            Reader{name, line}.Fail("nothing can follow quit (line " + std::to_string(steps.back().line) + ")");
        }
        steps.push_back(ReadStep(current, Reader{name, line}));
    }
    return steps;
}

}  // namespace mg::app
