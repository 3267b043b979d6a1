// The save text of a player and back: PlayerData as one JSON object without indentation,
// written and read through the player's Visit list (see SaveWriter and SaveReader).
#pragma once

#include "state/PlayerData.h"

#include <memory>
#include <string>
#include <string_view>

namespace simdjson::dom {
class parser;
}

namespace mg {

class SaveCodec {
public:
    SaveCodec();
    ~SaveCodec();

    struct ReadResult {
        bool ok = false;
        bool nullRoot = false;  // the text is empty or the JSON null: a save holding no player
        std::string error;      // where and what, when not ok
    };

    static std::string Write(const PlayerData& player);
    // Merges the save `text` into `player` (normally a freshly constructed one): members
    // found replace the player's, dictionaries merge entry by entry, lists append. On failure
    // `player` is left part-filled and should be dropped.
    ReadResult Read(std::string_view text, PlayerData& player);

private:
    std::unique_ptr<simdjson::dom::parser> parser_;  // kept to reuse its buffers across reads
};

}  // namespace mg
