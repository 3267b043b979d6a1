// Feeds arbitrary bytes to the save reader. Reading may refuse the text, but must never crash
// or misbehave; a text it accepts must write back to a save that reads again to the same text.
#include "state/PlayerData.h"
#include "state/SaveCodec.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static mg::SaveCodec codec;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    mg::PlayerData player;
    const mg::SaveCodec::ReadResult result = codec.Read(text, player);
    if (!result.ok || result.nullRoot) return 0;

    const std::string written = mg::SaveCodec::Write(player);
    mg::PlayerData again;
    const mg::SaveCodec::ReadResult reread = codec.Read(written, again);
    if (!reread.ok) {
        std::fprintf(stderr, "a save written from an accepted text does not read: %s\n", reread.error.c_str());
        std::abort();
    }
    if (mg::SaveCodec::Write(again) != written) {
        std::fprintf(stderr, "a written save does not read back to itself\n");
        std::abort();
    }
    return 0;
}
