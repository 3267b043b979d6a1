// Statistics file reading and writing.
#include "state/StatsFile.h"

#include "host/Files.h"
#include "host/Log.h"
#include "state/SaveFile.h"
#include "state/SaveReader.h"
#include "state/SaveWriter.h"

#include <simdjson.h>

#include <system_error>

namespace fs = std::filesystem;

namespace mg {

// Turns statistics into JSON text and back, and keeps that text on disk with a fallback copy.
// Encode and Decode touch no file; Read and WriteText do the disk work under one mutex, so a load
// never overlaps a write made through the same object. Write encodes before that lock is taken.
StatsFile::StatsFile(const fs::path& folder, const host::Clock& clock, host::Log& log)
    : path_(folder / "stats.json"), clock_(clock), log_(log) {}

std::string StatsFile::Encode(const GameStats& stats) {
    SaveWriter writer;
    writer.WriteRecord(stats);
    return writer.Take();
}

bool StatsFile::Decode(std::string_view text, GameStats& out, std::string& error) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (const auto e = parser.parse(text.data(), text.size()).get(root); e != simdjson::SUCCESS) {
        error = std::string("not a JSON document: ") + simdjson::error_message(e);
        return false;
    }
    // Fills a local record because SaveReadError can come after some members are set; `out`
    // changes only on success. Read relies on this when it passes one record for both files.
    GameStats stats;
    try {
        SaveReader().ReadRecord(root, stats);
    } catch (const SaveReadError& e) {
        error = e.what();
        return false;
    }
    out = std::move(stats);
    return true;
}

GameStats StatsFile::Read() {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::error_code ec;
    const fs::path backup = path_.string() + ".bak";
    GameStats stats;
    // The main file goes first, then the backup; an absent one is skipped without a log entry.
    for (const fs::path& file : {path_, backup}) {
        if (!fs::exists(file, ec)) continue;
        // Stands as the reason when no text came back, since Decode is then not run.
        std::string error = "the file cannot be read";
        const std::optional<std::string> text = host::ReadTextFile(file);
        if (text && Decode(*text, stats, error)) {
            if (file != path_) log_.Info("统计数据已从备份恢复");
            return stats;
        }
        log_.Error("统计数据损坏：" + error);
        SaveFile::SetAside(file, clock_, log_);
    }
    return GameStats{};
}

bool StatsFile::WriteText(std::string_view text, std::string* error) {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::error_code ec;
    // Only this class writes the file, and a damaged one was set aside when read.
    return host::WriteFileAtomic(path_, text, error, fs::exists(path_, ec) ? ".bak" : nullptr);
}

bool StatsFile::Write(const GameStats& stats) {
    std::string error;
    if (WriteText(Encode(stats), &error)) return true;
    log_.Error("统计数据写入失败：" + error);
    return false;
}

}  // namespace mg
