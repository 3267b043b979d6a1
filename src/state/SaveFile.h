// The player's save file "PlayerData.json" in the data folder. Writing is crash-safe (a
// temporary file renamed over the save) and keeps the previous good save as
// "PlayerData.json.bak". A save that cannot be read is never lost: it is moved aside under a
// dated name, the backup is tried, and the result says what happened so the game can tell
// the player.
#pragma once

#include "state/PlayerData.h"
#include "state/SaveCodec.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {
class Clock;
class Log;
}  // namespace host

namespace mg {

struct SaveReadResult {
    enum class Outcome {
        Loaded,              // the save read as it was
        NoSave,              // there is no save: a first start
        RestoredFromBackup,  // the save was damaged and set aside; the backup was read
        Damaged,             // the save (and its backup, if any) was damaged and set aside
    };
    Outcome outcome = Outcome::NoSave;
    std::optional<PlayerData> player;    // for Loaded and RestoredFromBackup
    std::filesystem::path keptAt;        // where the damaged save now is
    std::filesystem::path backupKeptAt;  // where a damaged backup now is
    std::string message;                 // what to tell the player; empty when all went well
};

class SaveFile {
public:
    // The atomic file writer (host::WriteFileAtomic); tests hand in one that fails.
    using Writer = std::function<bool(const std::filesystem::path& path, std::string_view content, std::string* error,
                                      const char* backupSuffix)>;

    SaveFile(const std::filesystem::path& folder, const host::Clock& clock, host::Log& log, Writer writer = {});

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;

    // Writes the player; false (with the reason in the log) when the disk refused, in which
    // case the previous save is still in place.
    bool Write(const PlayerData& player);
    // Reads the save. The player starts as PlayerData(*seeds) when `seeds` is given (so the
    // seed items carry their table values), else as PlayerData().
    SaveReadResult Read(const RecordFactory* seeds = nullptr);

private:
    PlayerData Fresh(const RecordFactory* seeds) const;
    // Reads `text` into a fresh player; the error text when it does not read.
    std::optional<PlayerData> Decode(const std::string& text, const RecordFactory* seeds, std::string& error);
    bool ReadsAsPlayer(const std::filesystem::path& file);
    // Moves a damaged file to file + ".broken-<stamp>"; empty when that failed.
    std::filesystem::path SetAside(const std::filesystem::path& file);
    void RemoveStrayTemporaries();

    std::filesystem::path path_;
    const host::Clock& clock_;
    host::Log& log_;
    Writer writer_;
    SaveCodec codec_;
};

}  // namespace mg
