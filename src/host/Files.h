// Whole-file text reading and crash-safe writing, and the game's folders: the per-application
// data folder (save, log), the preferences folder and the bundled assets folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The text of a file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Writes `content` so that `path` holds either its old text or the whole new text, never a
// mix: a temporary file in the same folder is written and flushed, renamed over `path`, and
// the folder is flushed. With `backupSuffix` set, the previous file is first kept as
// path + backupSuffix. Returns false (and leaves the old file as it was) on failure, with the
// reason in `error`.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view content,
                     std::string* error = nullptr, const char* backupSuffix = nullptr);

// $XDG_DATA_HOME/mousegang, else ~/.local/share/mousegang; `override` wins when not empty.
std::filesystem::path DataFolder(const std::filesystem::path& override = {});
// $XDG_CONFIG_HOME/mousegang, else ~/.config/mousegang; `override` wins when not empty.
std::filesystem::path ConfigFolder(const std::filesystem::path& override = {});

// Resolves asset addresses ("Config/item_tbitemconfig.json", "UI/MainPanel.json") to files
// under the bundled assets folder.
class Assets {
public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(std::string_view address) const { return root_ / std::string(address); }
    // The text at `address`, or nothing when there is no such asset.
    std::optional<std::string> ReadText(std::string_view address) const { return ReadTextFile(PathOf(address)); }
    bool Exists(std::string_view address) const;
    // The addresses of the files directly in `folder` whose names end with `suffix`, sorted;
    // empty when the folder does not exist.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix) const;

private:
    std::filesystem::path root_;
};

}  // namespace host
