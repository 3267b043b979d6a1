// Arbitrary bytes as a headless script: reading must either give the steps or a ScriptError
// naming the line, never crash.
#include "app/HeadlessScript.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        mg::app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    } catch (const mg::app::ScriptError&) {
    }
    return 0;
}
