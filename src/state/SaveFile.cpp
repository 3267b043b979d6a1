// Save file reading, writing and recovery.
#include "state/SaveFile.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Log.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace mg {
namespace {

constexpr const char* kFileName = "PlayerData.json";
constexpr const char* kBackupSuffix = ".bak";

std::string StampOf(host::DateTime t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder, const host::Clock& clock, host::Log& log, Writer writer)
    : path_(folder / kFileName), clock_(clock), log_(log), writer_(std::move(writer)) {
    if (!writer_) {
        writer_ = [](const fs::path& path, std::string_view content, std::string* error, const char* backupSuffix) {
            return host::WriteFileAtomic(path, content, error, backupSuffix);
        };
    }
}

fs::path SaveFile::BackupPath() const { return path_.string() + kBackupSuffix; }

PlayerData SaveFile::Fresh(const RecordFactory* seeds) const { return seeds ? PlayerData(*seeds) : PlayerData(); }

std::optional<PlayerData> SaveFile::Decode(const std::string& text, const RecordFactory* seeds, std::string& error) {
    PlayerData player = Fresh(seeds);
    const SaveCodec::ReadResult r = codec_.Read(text, player);
    if (!r.ok) {
        if (r.nullRoot) log_.Info("Player 为空");
        error = r.error;
        return std::nullopt;
    }
    return player;
}

bool SaveFile::ReadsAsPlayer(const fs::path& file) {
    const std::optional<std::string> text = host::ReadTextFile(file);
    if (!text) return false;
    PlayerData scratch;
    return codec_.Read(*text, scratch).ok;
}

bool SaveFile::Write(const PlayerData& player) {
    const std::string text = SaveCodec::Write(player);
    // The backup must stay a save that reads: a damaged file in place (one that could not be
    // moved aside) does not replace it.
    std::error_code ec;
    const bool keepBackup = fs::exists(path_, ec) && ReadsAsPlayer(path_);
    std::string error;
    if (!writer_(path_, text, &error, keepBackup ? kBackupSuffix : nullptr)) {
        log_.Error("存档写入失败，保留原存档：" + error);
        return false;
    }
    return true;
}

SaveReadResult SaveFile::Read(const RecordFactory* seeds) {
    using Outcome = SaveReadResult::Outcome;
    SaveReadResult result;
    log_.Info(path_.string());
    RemoveStrayTemporaries();

    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        log_.Info("找不到存档");
        result.outcome = Outcome::NoSave;
        return result;
    }
    std::string error;
    if (const std::optional<std::string> text = host::ReadTextFile(path_)) {
        if (std::optional<PlayerData> player = Decode(*text, seeds, error)) {
            log_.Info("读取playerdata");
            result.outcome = Outcome::Loaded;
            result.player = std::move(player);
            return result;
        }
    } else {
        error = "the file cannot be read";
    }

    log_.Error("存档损坏：" + error);
    result.keptAt = SetAside(path_);
    const std::string kept = result.keptAt.empty() ? std::string() : result.keptAt.filename().string();

    const fs::path backup = BackupPath();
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
            // Put the backup back in place so that a crash before the next save finds it.
            // Only over a save that was moved aside: never overwrite the damaged one.
            if (!result.keptAt.empty()) {
                std::string writeError;
                if (!writer_(path_, *backupText, &writeError, nullptr)) {
                    log_.Error("备份存档无法恢复为存档：" + writeError);
                }
            }
            result.outcome = Outcome::RestoredFromBackup;
            result.player = std::move(player);
            result.message = "存档已损坏，已从备份恢复。";
            if (!kept.empty()) result.message += "损坏的存档保存为 " + kept;
            log_.Info(result.message);
            return result;
        }
        log_.Error("备份存档也已损坏：" + backupError);
        result.backupKeptAt = SetAside(backup);
    }
    result.outcome = Outcome::Damaged;
    result.message = "存档已损坏，将开始新的游戏。";
    if (!kept.empty()) result.message += "损坏的存档保存为 " + kept;
    log_.Info(result.message);
    return result;
}

fs::path SaveFile::SetAside(const fs::path& file) {
    const std::string base = file.string() + ".broken-" + StampOf(clock_.Now());
    std::error_code ec;
    fs::path target = base;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        log_.Error("无法移开损坏的存档 " + file.string() + "：" + ec.message());
        return {};
    }
    log_.Info("损坏的存档已移至 " + target.string());
    return target;
}

void SaveFile::RemoveStrayTemporaries() {
    // A temporary is only ever the unfinished half of a write that never reached its rename:
    // the save itself still holds the last complete write.
    const std::string prefix = std::string(kFileName) + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(path_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            std::error_code removeEc;
            fs::remove(it->path(), removeEc);
            log_.Info("删除未写完的存档临时文件 " + name);
        }
    }
}

}  // namespace mg
