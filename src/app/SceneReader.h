// Reads the screen as a player sees it, for scripts, tests, tools and the bot: the live scene
// tree as JSON (every node's path in the form `click` takes, its name, whether it is active
// and visible, its rectangle on screen, its text, whether a tap reaches it), and the paths a
// tap can press, to name the nearest ones when a tap finds nothing.
#pragma once

#include <string>
#include <vector>

namespace host {
class Node;
class Scene;
}  // namespace host

namespace mg::app {

// The node's path from the scene root, without the root's own name ("UGUI/Popups/ShopPop").
std::string ScenePath(const host::Node& node);

// The scene tree as a JSON document:
//   {"screen": [720, 1280], "nodes": [{"path": "UGUI/...", "name": "...", "active": true,
//    "visible": true, "rect": [x, y, w, h], "text": "...", "tappable": true}, ...]}
// in tree order. `rect` is in design pixels from the screen's top-left corner, y downwards (as
// a screenshot shows it); "text" is present only on nodes that show one; "tappable" is true
// when a tap at the node's centre would press a control of this node.
std::string SceneJson(host::Scene& scene);

// Every path a tap presses now (a tap at the node's centre reaches its control).
std::vector<std::string> TappablePaths(host::Scene& scene);

// Up to `count` of `tappable` closest to `wanted`: sharing the longest leading part of the
// path, then the fewest edits of the rest.
std::vector<std::string> NearestPaths(const std::string& wanted, const std::vector<std::string>& tappable,
                                      size_t count = 5);

}  // namespace mg::app
