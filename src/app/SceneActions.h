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

// Clicks what a tap on the node would: its button or toggle. False when there is no node at
// `path` or it has neither.
bool ClickNode(host::Scene& scene, const std::string& path);
// Focuses the input field at `path`, replaces its text with `text` as typed (so the field's
// content rules apply) and ends the editing. False when there is no input field there.
bool TypeInto(host::Scene& scene, const std::string& path, std::string_view text);
// Draws the scene at its design size with the software renderer and writes it as a PNG.
// Throws std::runtime_error when no Chinese font is found or the file cannot be written.
void DrawToPng(host::Scene& scene, const host::Assets& assets, const std::filesystem::path& out);

}  // namespace mg::app
