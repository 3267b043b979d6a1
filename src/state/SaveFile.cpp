// Save file reading, writing and recovery.
#include "state/SaveFile.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Log.h"
#include "state/SaveSanitizer.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace mg {
namespace {

// Stores the player as one file and decides what to load when that file is missing or does not
// read. Write encodes the player and WriteText puts the text in place, first deciding whether the
// current file may become the backup. Read tries the save, then the backup, and moves aside what
// neither can use. knownGood_ links the two paths: a successful load or write sets it, which
// spares later writes a trial decode. The mutex is recursive because Read calls Decode and
// KeepCopy while already holding it.
constexpr const char* kFileName = "PlayerData.json";
// Shared by WriteText, which asks the writer for a backup, and BackupPath, which says where Read
// looks for it; the two must agree or recovery finds nothing.
constexpr const char* kBackupSuffix = ".bak";

// Zero padding keeps the width fixed, so names sort by time: 07:08:09 ends the stamp as 070809.
// Two stamps within one second are equal, which FreeName resolves.
std::string StampOf(host::DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, const host::Clock& clock, host::Log& log, Writer writer)
    : path_(folder / kFileName), clock_(clock), log_(log), writer_(std::move(writer)) {
    // Tests the member, since the parameter has been moved from. Calling an empty std::function
    // would throw at the first save.
    if (!writer_) {
        writer_ = [](const fs::path& path, std::string_view content, std::string* error, const char* backupSuffix) {
            return host::WriteFileAtomic(path, content, error, backupSuffix);
        };
    }
}

fs::path SaveFile::BackupPath() const { return path_.string() + kBackupSuffix; }

PlayerData SaveFile::Fresh(const RecordFactory* seeds) const { return seeds ? PlayerData(*seeds) : PlayerData(); }

std::optional<PlayerData> SaveFile::Decode(std::string_view text, const RecordFactory* seeds, std::string& error,
                                           int* repairs) {
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Reading merges into the player it is given, so each decode starts from a new one, and a
    // part-filled player is dropped on failure.
    PlayerData player = Fresh(seeds);
    const SaveCodec::ReadResult r = codec_.Read(text, player);
    if (!r.ok) {
        if (r.nullRoot) log_.Info("Player 为空");
        error = r.error;
        return std::nullopt;
    }
    // Repair uses the limits as they are now, so SetLimits has to come before the read it should
    // govern. The count is stored on success only; callers set their own starting value.
    const int repaired = SaveSanitizer(limits_, log_).Repair(player);
    if (repairs) *repairs = repaired;
    return player;
}

// Takes no lock itself: WriteText holds the mutex, which also guards the parser buffers in codec_.
// Only readability counts, so a save with values out of range still passes.
bool SaveFile::ReadsAsPlayer(const fs::path& file) {
    const std::optional<std::string> text = host::ReadTextFile(file);
    if (!text) return false;
    PlayerData scratch;
    return codec_.Read(*text, scratch).ok;
}

bool SaveFile::Write(const PlayerData& player) {
    std::string error;
    // Encoding happens before WriteText takes the lock, so another thread's file work is not held
    // up by it.
    if (!WriteText(SaveCodec::Write(player), &error)) {
        log_.Error("存档写入失败，保留原存档：" + error);
        return false;
    }
    return true;
}

bool SaveFile::WriteText(std::string_view text, std::string* error) {
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The backup must stay a save that reads: a damaged file in place (one that could not be
    // moved aside) does not replace it.
    std::error_code ec;
    // The order keeps the usual save cheap: the trial decode runs only if a file exists and its
    // state is unknown. On a first save there is nothing to back up.
    const bool keepBackup = fs::exists(path_, ec) && (knownGood_ || ReadsAsPlayer(path_));
    if (!writer_(path_, text, error, keepBackup ? kBackupSuffix : nullptr)) return false;
    // Set only after the writer succeeded; after a failure the earlier knowledge about the file in
    // place still holds.
    knownGood_ = true;
    return true;
}

void SaveFile::Tell(SaveReadResult& result, const std::string& what) {
    result.message = what;
    log_.Info(result.message);
}

SaveReadResult SaveFile::Read(const RecordFactory* seeds) {
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    using Outcome = SaveReadResult::Outcome;
    SaveReadResult result;
    log_.Info(path_.string());
    // Done under the lock, because a write running on another thread would have its own temporary
    // file in this folder.
    RemoveStrayTemporaries();

    std::error_code ec;
    const bool mainExists = fs::exists(path_, ec);
    const fs::path backup = BackupPath();
    if (mainExists) {
        std::string error;
        if (const std::optional<std::string> text = host::ReadTextFile(path_)) {
            int repairs = 0;
            if (std::optional<PlayerData> player = Decode(*text, seeds, error, &repairs)) {
                log_.Info("读取playerdata");
                // A save that needed repairs counts as good too, since it decodes; the next write
                // may keep it as the backup.
                knownGood_ = true;
                result.outcome = Outcome::Loaded;
                result.player = std::move(player);
                if (repairs > 0) {
                    // The next save writes the repaired values; the file as it was stays aside.
                    result.keptAt = KeepCopy("broken");
                    std::string what = "存档中有" + std::to_string(repairs) + "处数值超出范围，已修正。";
                    if (!result.keptAt.empty()) what += "原存档保存为 " + result.keptAt.filename().string();
                    Tell(result, what);
                }
                return result;
            }
        } else {
            error = "the file cannot be read";
        }
        log_.Error("存档损坏：" + error);
    } else {
        log_.Info("找不到存档");
        // With neither file present this is an ordinary first start, so the message stays empty.
        // If a backup exists, control goes on to the recovery below.
        if (!fs::exists(backup, ec)) {
            result.outcome = Outcome::NoSave;
            return result;
        }
    }

    // The save is missing or damaged: the backup, when it reads, is the progress to keep.
    if (fs::exists(backup, ec)) {
        std::string backupError;
        std::optional<std::string> backupText = host::ReadTextFile(backup);
        std::optional<PlayerData> player;
        if (backupText) {
            player = Decode(*backupText, seeds, backupError);
        } else {
            backupError = "the file cannot be read";
        }
        if (player) {
            log_.Info("读取备份存档");
            // The damaged save is copied aside and then replaced by the backup in one rename,
            // so at every moment a save is in place: a kill in between finds the damaged save
            // again and recovers again. Without a copy the damaged save stays where it is.
            bool restore = true;
            if (mainExists) {
                result.keptAt = KeepCopy("broken");
                restore = !result.keptAt.empty();
            }
            if (restore) {
                std::string writeError;
                // Writes the backup's text as it was read, not the repaired player. The null
                // suffix matters: with a backup requested, the damaged save would replace the good
                // backup being restored.
                if (writer_(path_, *backupText, &writeError, nullptr)) {
                    knownGood_ = true;
                } else {
                    // The player is already decoded, so a failed restore does not stop the game
                    // from loading it.
                    log_.Error("备份存档无法恢复为存档：" + writeError);
                }
            }
            result.outcome = Outcome::RestoredFromBackup;
            result.player = std::move(player);
            std::string what = mainExists ? "存档已损坏，已从备份恢复。" : "找不到存档，已从备份恢复。";
            if (!result.keptAt.empty()) what += "损坏的存档保存为 " + result.keptAt.filename().string();
            Tell(result, what);
            return result;
        }
        log_.Error("备份存档也已损坏：" + backupError);
        result.backupKeptAt = SetAside(backup, clock_, log_);
    }
    // Reached without a save only when the backup did not read either. The outcome equals a first
    // start, but here the message tells the player why.
    if (!mainExists) {
        result.outcome = Outcome::NoSave;
        Tell(result, "备份存档已损坏，将开始新的游戏。损坏的备份保存为 " + result.backupKeptAt.filename().string());
        return result;
    }
    // Both sources are used up. The result carries no player, so the caller has to begin a new
    // one.
    result.keptAt = SetAside(path_, clock_, log_);
    result.outcome = Outcome::Damaged;
    std::string what = "存档已损坏，将开始新的游戏。";
    if (!result.keptAt.empty()) what += "损坏的存档保存为 " + result.keptAt.filename().string();
    Tell(result, what);
    return result;
}

fs::path SaveFile::FreeName(const fs::path& file, const std::string& label, const host::Clock& clock) {
    const std::string base = file.string() + "." + label + "-" + StampOf(clock.Now());
    std::error_code ec;
    fs::path target = base;
    // The unnumbered name counts as the first, so the next ones end in -2 and -3. An error in
    // exists reads as "not there" and ends the loop. The name is only found, not reserved.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    return target;
}

fs::path SaveFile::KeepCopy(const std::string& label) {
    const std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::optional<std::string> text = host::ReadTextFile(path_);
    if (!text) return {};
    const fs::path target = FreeName(path_, label, clock_);
    std::string error;
    // Calls the host writer directly, so a writer handed to the constructor has no effect on
    // copies. The save itself stays untouched, unlike with SetAside.
    if (!host::WriteFileAtomic(target, *text, &error)) {
        log_.Error("无法保留存档副本 " + target.string() + "：" + error);
        return {};
    }
    log_.Info("存档副本已保存为 " + target.string());
    return target;
}

fs::path SaveFile::SetAside(const fs::path& file, const host::Clock& clock, host::Log& log) {
    const fs::path target = FreeName(file, "broken", clock);
    std::error_code ec;
    // The target differs only in its ending, so this is a rename within one folder. It needs no
    // reading, and so also serves a file whose content cannot be read.
    fs::rename(file, target, ec);
    if (ec) {
        log.Error("无法移开损坏的存档 " + file.string() + "：" + ec.message());
        return {};
    }
    log.Info("损坏的存档已移至 " + target.string());
    return target;
}

void SaveFile::RemoveStrayTemporaries() {
    // A temporary is only ever the unfinished half of a write that never reached its rename:
    // the save itself still holds the last complete write.
    const std::string prefix = std::string(kFileName) + ".tmp-";
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing; the loop then simply
    // ends.
    for (fs::directory_iterator it(path_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            // A separate error code, because the loop condition tests ec and one file that cannot
            // be removed would end the sweep.
            std::error_code removeEc;
            fs::remove(it->path(), removeEc);
            log_.Info("删除未写完的存档临时文件 " + name);
        }
    }
}

}  // namespace mg
