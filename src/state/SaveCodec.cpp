// Save text writing and reading.
#include "state/SaveCodec.h"

#include "state/SaveReader.h"
#include "state/SaveWriter.h"

#include <simdjson.h>

namespace mg {

SaveCodec::SaveCodec() : parser_(std::make_unique<simdjson::dom::parser>()) {}
SaveCodec::~SaveCodec() = default;

std::string SaveCodec::Write(const PlayerData& player) {
    SaveWriter writer;
    writer.WriteRecord(player);
    return writer.Take();
}

SaveCodec::ReadResult SaveCodec::Read(std::string_view text, PlayerData& player) {
    ReadResult result;
    // Some editors put a byte-order mark before the text; it carries nothing.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // An empty file (a write cut off before its first byte, a file made by hand) holds no
    // player, as "null" does.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        result.nullRoot = true;
        result.error = "the save is empty";
        return result;
    }
    simdjson::dom::element root;
    if (const auto error = parser_->parse(text.data(), text.size()).get(root); error != simdjson::SUCCESS) {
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
    result.ok = true;
    return result;
}

}  // namespace mg
