// One save as the writer takes it: the encoded player and statistics, and the small files
// beside them that may only change once the save holding the same progress is on disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mg {

struct SideFile {
    std::filesystem::path path;
    std::optional<std::string> text;  // nothing: remove the file
};

struct SaveJob {
    std::string save;
    std::string stats;
    std::vector<SideFile> after;
    std::string stamp;  // the player's Time in `save`, for the log line once it is on disk
};

}  // namespace mg
