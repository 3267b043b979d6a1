// Seeded and scripted random sources.
#include "host/Random.h"

#include <stdexcept>

namespace host {

// uniform_int_distribution is undefined for a > b, so that case is refused before it is built; a
// == b is fine and yields a.
int SeededRandom::Range(int a, int b) {
    if (a > b) throw std::invalid_argument("Random.Range: empty range");
    return std::uniform_int_distribution<int>(a, b)(engine_);
}

float SeededRandom::Range(float a, float b) {
    if (a > b) throw std::invalid_argument("Random.Range: empty range");
    if (a == b) return a;
    // Closed interval: scale a 24-bit integer so both ends can come up.
    const auto bits = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(engine_);
    // A float holds every integer up to 16777216 (1u << 24) exactly, so the quotient runs from 0
    // to 1 inclusive. For Range(0, 10), bits = 8388608 gives 0.5 and so 5.
    return a + (b - a) * (static_cast<float>(bits) / static_cast<float>(1u << 24));
}

// Appends to the queue, so repeated calls add up, and the returned reference lets Ints and Floats
// be chained.
ScriptedRandom& ScriptedRandom::Ints(std::initializer_list<int> values) {
    ints_.insert(ints_.end(), values);
    return *this;
}

ScriptedRandom& ScriptedRandom::Floats(std::initializer_list<float> values) {
    floats_.insert(floats_.end(), values);
    return *this;
}

int ScriptedRandom::Range(int a, int b) {
    if (ints_.empty()) {
        throw std::logic_error("ScriptedRandom: no integer left for Range(" + std::to_string(a) + ", " +
                               std::to_string(b) + ")");
    }
    const int v = ints_.front();
    // Checked before the pop, so a rejected value stays at the front and IntsLeft still counts it.
    if (v < a || v > b) {
        throw std::logic_error("ScriptedRandom: scripted " + std::to_string(v) + " is outside [" + std::to_string(a) +
                               ", " + std::to_string(b) + "]");
    }
    ints_.pop_front();
    return v;
}

float ScriptedRandom::Range(float a, float b) {
    if (floats_.empty()) {
        throw std::logic_error("ScriptedRandom: no float left for Range(" + std::to_string(a) + ", " +
                               std::to_string(b) + ")");
    }
    const float v = floats_.front();
    // As with integers, a value outside the range throws and stays queued.
    if (v < a || v > b) {
        throw std::logic_error("ScriptedRandom: scripted " + std::to_string(v) + " is outside [" + std::to_string(a) +
                               ", " + std::to_string(b) + "]");
    }
    floats_.pop_front();
    return v;
}

}  // namespace host
