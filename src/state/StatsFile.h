// The statistics file "stats.json" beside the save, written like the save (a temporary file
// renamed over it, the previous one kept as "stats.json.bak"). A damaged file is set aside
// under a dated name like a damaged save, and the backup (or empty statistics) is used.
#pragma once

#include "state/GameStats.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace host {
class Clock;
class Log;
}  // namespace host

namespace mg {

class StatsFile {
public:
    StatsFile(const std::filesystem::path& folder, const host::Clock& clock, host::Log& log);

    const std::filesystem::path& Path() const { return path_; }
    // The statistics on disk; empty ones when there are none or none that read.
    GameStats Read();
    // Thread-safe; false (with the reason in `error`) when the disk refused.
    bool WriteText(std::string_view text, std::string* error);
    bool Write(const GameStats& stats);

    static std::string Encode(const GameStats& stats);
    // False (with the located reason in `error`) when `text` is not statistics.
    static bool Decode(std::string_view text, GameStats& out, std::string& error);

private:
    std::filesystem::path path_;
    const host::Clock& clock_;
    host::Log& log_;
    std::mutex mutex_;
};

}  // namespace mg
