// Save text writing and reading.
#include "state/SaveCodec.h"

#include "host/JsonWriter.h"
#include "state/SaveReader.h"
#include "state/SaveWriter.h"

namespace mg {

std::string SaveCodec::Write(const PlayerData& player) {
    host::JsonWriter out;
    SaveWriter(out).WriteRecord(player);
    return out.Take();
}

SaveCodec::ReadResult SaveCodec::Read(std::string_view text, PlayerData& player) {
    ReadResult result;
    simdjson::dom::element root;
    if (const auto error = parser_.parse(text.data(), text.size()).get(root); error != simdjson::SUCCESS) {
        result.error = std::string("not a JSON document: ") + simdjson::error_message(error);
        return result;
    }
    if (root.is_null()) {
        result.nullRoot = true;
        result.error = "the save holds null instead of a player";
        return result;
    }
    try {
        SaveReader().ReadRecord(root, player);
    } catch (const SaveReadError& e) {
        result.error = e.what();
        return result;
    }
    // The stamp feeds the offline catch-up; one that does not parse would make it guess.
    if (player.Time && !host::DateTime::Parse(*player.Time)) {
        result.error = "Time: expected a \"yyyy-MM-dd HH:mm:ss\" stamp";
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace mg
