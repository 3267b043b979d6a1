/*
 * Flattens the visible part of a scene into a list of SeenNode and answers every later question
 * from that list, without going back to the scene. Read walks the tree once, parent before
 * children, then picks the open pop-ups and panels out of the recorded paths. The queries scan the
 * list from the front, so results come in tree order and a search for one node returns its first
 * match. The node pointers they hand out point into the view's own storage, so they are good only
 * while that view lives unchanged.
 */
#include "app/BotView.h"

#include "host/ui/Button.h"
#include "host/ui/Node.h"
#include "host/ui/PointerInput.h"
#include "host/ui/Scene.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/TransparencyGroup.h"

namespace mg::app {

namespace {

// The red of an amount the player cannot pay (strong red, little green and blue).
bool IsRed(const host::Color& c) { return c.r > 0.8f && c.g < 0.45f && c.b < 0.45f; }

// Records the visible descendants of `node`, not `node` itself. `alpha` is the product of the
// group alphas above: 0.5 inside 0.5 gives 0.25, which still counts as visible.
void Walk(host::Scene& scene, host::Node& node, const std::string& path, float alpha, std::vector<SeenNode>& out) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        host::Node& child = *node.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        float a = alpha;
        if (auto* group = child.GetComponent<host::TransparencyGroup>()) a *= group->alpha;
        // Skips the whole subtree, since a product of zero stays zero further down.
        if (a <= 0.0f) continue;
        SeenNode seen;
        seen.path = path.empty() ? child.Name() : path + "/" + child.Name();
        seen.name = child.Name();
        if (auto* text = child.GetComponent<host::Text>()) {
            seen.text = text->text;
            // An empty text is never red, so a blank label left in that colour does not signal a
            // cost.
            seen.red = !text->text.empty() && IsRed(text->color);
        }
        if (child.GetComponent<host::Button>() || child.GetComponent<host::Toggle>()) {
            // The hit test covers the whole scene, so a button with another tap target in front of
            // its centre is not tappable.
            host::Component* target = scene.Input().TapTargetAt(child.WorldRect().Center());
            seen.tappable = target && &target->GetNode() == &child;
        }
        // Copied before the move below empties `seen`; the recursion still needs the path.
        const std::string childPath = seen.path;
        out.push_back(std::move(seen));
        Walk(scene, child, childPath, a, out);
    }
}

}  // namespace

// The character after the prefix must be a slash: "UGUI/Tips" covers "UGUI/Tips/A" but not
// "UGUI/TipsB". Pass the prefix without a trailing slash, or nothing below it matches.
bool PathUnder(std::string_view path, std::string_view prefix) {
    if (prefix.empty()) return true;
    if (!path.starts_with(prefix)) return false;
    return path.size() == prefix.size() || path[prefix.size()] == '/';
}

BotView BotView::Read(host::Scene& scene) {
    BotView view;
    Walk(scene, scene.Root(), "", 1.0f, view.nodes_);
    for (const SeenNode& n : view.nodes_) {
        // Searching from 5 steps over the slash of "UGUI/". In "UGUI/Popups/X" it finds the one at
        // 11; another slash after that means a deeper node, not a pop-up or panel itself.
        const size_t slash = n.path.find('/', 5);
        if (slash != std::string::npos && n.path.find('/', slash + 1) == std::string::npos) {
            if (n.path.starts_with("UGUI/Popups/")) view.popups_.push_back(n.path);
            if (n.path.starts_with("UGUI/Panels/")) view.panels_.push_back(n.path);
        }
    }
    return view;
}

// Siblings with the same name share one path; the first in tree order wins.
const SeenNode* BotView::At(std::string_view path) const {
    for (const SeenNode& n : nodes_) {
        if (n.path == path) return &n;
    }
    return nullptr;
}

std::string BotView::TextAt(std::string_view path) const {
    const SeenNode* n = At(path);
    return n ? n->text : std::string();
}

std::string BotView::Top() const {
    if (!popups_.empty()) return popups_.back();
    if (!panels_.empty()) return panels_.back();
    return "";
}

const SeenNode* BotView::Named(std::string_view name, std::string_view under) const {
    for (const SeenNode& n : nodes_) {
        if (n.name == name && PathUnder(n.path, under)) return &n;
    }
    return nullptr;
}

std::vector<const SeenNode*> BotView::TappableNamed(std::string_view name, std::string_view under) const {
    std::vector<const SeenNode*> found;
    for (const SeenNode& n : nodes_) {
        if (n.tappable && n.name == name && PathUnder(n.path, under)) found.push_back(&n);
    }
    return found;
}

bool BotView::ShowsShort(std::string_view path) const {
    for (const SeenNode& n : nodes_) {
        if (n.red && PathUnder(n.path, path)) return true;
    }
    return false;
}

std::string BotView::TextsUnder(std::string_view path) const {
    std::string all;
    for (const SeenNode& n : nodes_) {
        if (n.text.empty() || !PathUnder(n.path, path)) continue;
        if (!all.empty()) all += ' ';
        all += n.text;
    }
    return all;
}

std::vector<std::string> BotView::Tips() const {
    std::vector<std::string> tips;
    for (const SeenNode& n : nodes_) {
        // The floating money gains ("+120") are not tips.
        if (n.text.empty() || n.name != "Text" || !PathUnder(n.path, "UGUI/Tips")) continue;
        if (n.path.find("TipsItem") == std::string::npos || n.text.starts_with("+")) continue;
        tips.push_back(n.text);
    }
    return tips;
}

}  // namespace mg::app
