// The player's save file "PlayerData.json" in the data folder. Writing is crash-safe (a
// temporary file renamed over the save) and keeps the previous good save as
// "PlayerData.json.bak". A save that is missing or cannot be read is never lost: a readable
// backup is put in place (atomically, before anything is moved) and loaded; a damaged file is
// kept under a dated name; the result says what happened so the game can tell the player.
// Values out of range are repaired on reading (SaveSanitizer).
#pragma once

#include "state/PlayerData.h"
#include "state/SaveCodec.h"
#include "state/SaveLimits.h"

#include <filesystem>
#include <atomic>
#include <functional>
#include <mutex>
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
        Loaded,              // the save read (values out of range repaired; the original kept aside)
        NoSave,              // there is no save: a first start
        RestoredFromBackup,  // the save was missing or damaged (and kept aside); the backup was read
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

    // The bounds the reader holds loaded values to (the rules set them from the tables).
    void SetLimits(SaveLimits limits) { limits_ = std::move(limits); }

    // Writes the player; false (with the reason in the log) when the disk refused, in which
    // case the previous save is still in place.
    bool Write(const PlayerData& player);
    // Writes an encoded save; may be called from the background writer's thread. The file in
    // place is kept as the backup when it is known to read — one this object wrote or loaded —
    // so a save costs no decoding; only a file of unknown state is decoded first.
    bool WriteText(std::string_view text, std::string* error);
    // Reads the save. The player starts as PlayerData(*seeds) when `seeds` is given (so the
    // seed items carry their table values), else as PlayerData().
    SaveReadResult Read(const RecordFactory* seeds = nullptr);
    // Reads `text` into a fresh player and repairs its values (each repair logged, their number
    // in `repairs`); the error text when it does not read.
    std::optional<PlayerData> Decode(std::string_view text, const RecordFactory* seeds, std::string& error,
                                     int* repairs = nullptr);
    // Copies the save in place to "PlayerData.json.<label>-<stamp>"; the copy's path, empty
    // when there is no save or the copy failed.
    std::filesystem::path KeepCopy(const std::string& label);

    // Moves `file` to file + ".broken-<stamp>" (numbered when taken); empty when that failed.
    static std::filesystem::path SetAside(const std::filesystem::path& file, const host::Clock& clock, host::Log& log);
    // file + "." + label + "-<stamp>", numbered when taken.
    static std::filesystem::path FreeName(const std::filesystem::path& file, const std::string& label,
                                          const host::Clock& clock);

private:
    PlayerData Fresh(const RecordFactory* seeds) const;
    bool ReadsAsPlayer(const std::filesystem::path& file);
    void RemoveStrayTemporaries();
    // Tells the player (and the log) the outcome in one line.
    void Tell(SaveReadResult& result, const std::string& what);

    std::filesystem::path path_;
    const host::Clock& clock_;
    host::Log& log_;
    Writer writer_;
    SaveLimits limits_;
    std::recursive_mutex mutex_;  // one read or write at a time, whichever thread asks
    SaveCodec codec_;
    std::atomic<bool> knownGood_{false};  // the file in place is one that reads
};

}  // namespace mg
