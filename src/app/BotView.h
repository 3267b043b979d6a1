// What the player bot sees on the screen at one moment: the visible nodes of the scene with
// their paths, names, texts, whether a tap reaches them and whether they show a red (short)
// amount; which pop-ups and full screens are open. The bot decides from this alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {
class Scene;
}

namespace mg::app {

struct SeenNode {
    std::string path;
    std::string name;
    std::string text;      // empty when the node shows none
    bool tappable = false;  // a tap at its centre presses its own button or toggle
    bool red = false;       // its text is drawn in the "cannot pay" red
};

class BotView {
public:
    // Reads the live scene; nodes hidden (inactive or fully transparent) are left out.
    static BotView Read(host::Scene& scene);

    const std::vector<SeenNode>& Nodes() const { return nodes_; }
    const SeenNode* At(std::string_view path) const;
    // The text of the node at `path`, empty when there is none.
    std::string TextAt(std::string_view path) const;
    // The open pop-ups (children of "UGUI/Popups") and full screens ("UGUI/Panels"), bottom first.
    const std::vector<std::string>& Popups() const { return popups_; }
    const std::vector<std::string>& Panels() const { return panels_; }
    // The pop-up on top, else the full screen on top, as "UGUI/Popups/X" or "UGUI/Panels/X";
    // empty when nothing is open (a screen that cannot be read).
    std::string Top() const;
    // The first visible node called `name` at or below `under` (a path prefix), or null.
    const SeenNode* Named(std::string_view name, std::string_view under = "") const;
    // Every tappable node called `name` below `under`, in tree order.
    std::vector<const SeenNode*> TappableNamed(std::string_view name, std::string_view under) const;
    // Whether some text at or below `path` is red: a cost the player cannot pay.
    bool ShowsShort(std::string_view path) const;
    // The texts at or below `path`, in tree order, joined by spaces.
    std::string TextsUnder(std::string_view path) const;
    // The texts of the tips floating on screen now.
    std::vector<std::string> Tips() const;

private:
    std::vector<SeenNode> nodes_;
    std::vector<std::string> popups_;
    std::vector<std::string> panels_;
};

// Whether `path` is `prefix` or lies below it.
bool PathUnder(std::string_view path, std::string_view prefix);

}  // namespace mg::app
