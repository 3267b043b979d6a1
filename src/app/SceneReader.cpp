/*
 * Turns the live scene tree into text by walking it depth first and asking the scene's own input
 * which control a tap would reach. The JSON dump and the list of tappable paths share that walk
 * and that test, so they agree on what can be pressed. Ranking near misses works on path strings
 * alone and needs no scene. Nothing is cached, so each result holds only for the moment of the
 * call.
 */
#include "app/SceneReader.h"

#include "host/JsonWriter.h"
#include "host/ui/Component.h"
#include "host/ui/Node.h"
#include "host/ui/PointerInput.h"
#include "host/ui/Scene.h"
#include "host/ui/Text.h"
#include "host/ui/TransparencyGroup.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace mg::app {

namespace {

// The alpha the node is drawn with: the product of every transparency group above it.
float EffectiveAlpha(const host::Node& node) {
    // The climb starts at the node itself, so its own group counts too. Two nested groups at 0.5
    // give 0.25, and a single group at 0 hides everything below it.
    float alpha = 1.0f;
    for (const host::Node* n = &node; n; n = n->Parent()) {
        if (auto* group = n->GetComponent<host::TransparencyGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

// The control that takes the tap must sit on this very node. A label inside a button is therefore
// not tappable, although a tap on it may press the button.
bool Tappable(host::Scene& scene, const host::Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    host::Component* target = scene.Input().TapTargetAt(node.WorldRect().Center());
    return target && &target->GetNode() == &node;
}

// Visits parents before their children and siblings in order; the starting node itself is not
// visited. The child is used again after the visit, so a visitor must not remove it.
void Walk(host::Node& node, const std::function<void(host::Node&)>& visit) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        host::Node* child = node.Child(i);
        visit(*child);
        Walk(*child, visit);
    }
}

// Levenshtein distance, counted in bytes, with one row instead of a full table: after pass i,
// row[j] is the cost of turning the first i bytes of a into the first j bytes of b.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Keeps the previous pass's value, already overwritten in the row, as the diagonal
            // neighbour of the next column.
            diagonal = above;
        }
    }
    return row[b.size()];
}

// How many leading path segments `a` and `b` share.
size_t SharedSegments(const std::string& a, const std::string& b) {
    size_t shared = 0;
    size_t i = 0;
    while (i < a.size() && i < b.size()) {
        const size_t endA = std::min(a.find('/', i), a.size());
        const size_t endB = std::min(b.find('/', i), b.size());
        // Both segments start at the same offset, so different ends mean different names. Only
        // whole segments count: "UGUI/Pan" and "UGUI/Panels" share one, not two.
        if (endA != endB || a.compare(i, endA - i, b, i, endB - i) != 0) break;
        ++shared;
        i = endA + 1;
    }
    return shared;
}

}  // namespace

std::string ScenePath(const host::Node& node) {
    std::string path;
    // Stops at the node without a parent, which leaves out the root's name; the root itself gives
    // an empty path.
    for (const host::Node* n = &node; n && n->Parent(); n = n->Parent()) {
        path = path.empty() ? n->Name() : n->Name() + "/" + path;
    }
    return path;
}

std::string SceneJson(host::Scene& scene) {
    const host::Vec2 screen = scene.DesignSize();
    host::JsonWriter out;
    out.BeginObject().Key("screen").BeginArray().Int(int64_t(screen.x)).Int(int64_t(screen.y)).EndArray();
    out.Key("nodes").BeginArray();
    Walk(scene.Root(), [&](host::Node& node) {
        const host::Rect rect = node.WorldRect();
        // Unlike "active", which is the node's own flag, this takes in the ancestors, the alpha
        // and the size. A node covered by another or lying off the screen still counts as visible.
        const bool visible = node.ActiveInHierarchy() && EffectiveAlpha(node) > 0.0f && rect.size.x > 0 && rect.size.y > 0;
        out.BeginObject();
        out.Key("path").String(ScenePath(node));
        out.Key("name").String(node.Name());
        out.Key("active").Bool(node.ActiveSelf());
        out.Key("visible").Bool(visible);
        // Design space has y upwards from the bottom; the dump reads like the screenshot.
        out.Key("rect").BeginArray();
        // The top edge is the screen height less the node's top in design space: on a screen 1280
        // high, a node at y 100 with height 50 is written with y 1130.
        out.Double(rect.min.x).Double(screen.y - rect.min.y - rect.size.y).Double(rect.size.x).Double(rect.size.y);
        out.EndArray();
        if (auto* text = node.GetComponent<host::Text>()) out.Key("text").String(text->text);
        out.Key("tappable").Bool(Tappable(scene, node));
        out.EndObject();
    });
    out.EndArray().EndObject();
    return out.Take() + "\n";
}

std::vector<std::string> TappablePaths(host::Scene& scene) {
    std::vector<std::string> paths;
    Walk(scene.Root(), [&](host::Node& node) {
        if (Tappable(scene, node)) paths.push_back(ScenePath(node));
    });
    return paths;
}

std::vector<std::string> NearestPaths(const std::string& wanted, const std::vector<std::string>& tappable, size_t count) {
    std::vector<std::string> ranked = tappable;
    // The sort is stable, so paths that tie on both measures keep the order in which they were
    // given.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const std::string& a, const std::string& b) {
        const size_t sa = SharedSegments(wanted, a);
        const size_t sb = SharedSegments(wanted, b);
        if (sa != sb) return sa > sb;
        return EditDistance(wanted, a) < EditDistance(wanted, b);
    });
    if (ranked.size() > count) ranked.resize(count);
    return ranked;
}

}  // namespace mg::app
