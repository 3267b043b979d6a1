// The game's only source of chance. Rules take a Random, so tests can seed it or script the
// exact values drawn, and a --seed run repeats itself.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace host {

class Random {
public:
    virtual ~Random() = default;
    // Uniform integer in [a, b], both ends included. Requires a <= b.
    virtual int Range(int a, int b) = 0;
    // Uniform float in [a, b].
    virtual float Range(float a, float b) = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed) : engine_(seed) {}
    int Range(int a, int b) override;
    float Range(float a, float b) override;

private:
    std::mt19937_64 engine_;
};

// Hands out queued values in order. An integer request takes the next queued integer and a
// float request the next queued float; asking for more than was queued, or for a value outside
// the requested range, throws, so a test notices a rule drawing more or differently than it
// expected.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom& Ints(std::initializer_list<int> values);
    ScriptedRandom& Floats(std::initializer_list<float> values);
    int Range(int a, int b) override;
    float Range(float a, float b) override;
    size_t IntsLeft() const { return ints_.size(); }
    size_t FloatsLeft() const { return floats_.size(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
};

}  // namespace host
