// What a person does to a screen, done by scene path: the screenshot command and the scripted
// headless driver tap buttons and type into fields through these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {
class Assets;
class Scene;
}  // namespace host

namespace mg::app {

// Taps the centre of the node at `path` as a finger would. True when its button or toggle took
// the tap; false when there is no such node, it is hidden, or something above it or its own
// state stopped the tap.
bool ClickNode(host::Scene& scene, const std::string& path);
// Taps the input field at `path` for the keyboard, replaces its text with `text` as typed (so
// the field's content rules apply) and submits it. False when there is no input field there or
// the tap does not give it the focus (something above it, or it is not interactable).
bool TypeInto(host::Scene& scene, const std::string& path, std::string_view text);
// Draws the scene at its design size with the software renderer and writes it as a PNG.
// Throws std::runtime_error when no Chinese font is found or the file cannot be written.
void DrawToPng(host::Scene& scene, const host::Assets& assets, const std::filesystem::path& out);

}  // namespace mg::app
