// The save as one line of text a player can paste elsewhere, and back: the save and the
// statistics compressed with zlib, Base64-encoded, with a format version and a CRC-32 of the
// rest: "MGSAVE-<version>-<size>-<base64>-<crc32 hex>". Importing checks everything before it
// changes anything (checksum, version, the save reader's own checks), keeps the current save
// as a dated copy, and only then replaces it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mg {

class RecordFactory;
class SaveFile;
class StatsFile;

class SaveTransfer {
public:
    static constexpr int kVersion = 1;

    struct Contents {
        std::string save;   // the save's JSON text
        std::string stats;  // the statistics' JSON text; empty when there are none
    };
    struct ImportResult {
        bool ok = false;
        std::string reason;             // why the text was refused, when not ok
        std::filesystem::path keptAt;   // the dated copy of the replaced save, if there was one
    };

    static std::string Export(const Contents& contents);
    // The contents of an export text; nothing, with the reason in `reason`, when the text is
    // not one (a changed byte, a truncated text, an unknown or newer format).
    static std::optional<Contents> Decode(std::string_view text, std::string& reason);
    // Replaces the save (and the statistics) with those of `text`, or changes nothing.
    static ImportResult Import(std::string_view text, SaveFile& save, StatsFile& stats, const RecordFactory* seeds);
};

}  // namespace mg
