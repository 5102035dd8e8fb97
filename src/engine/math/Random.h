// The engine-wide random source. Seeded from the clock, or with --seed for
// tests and replays, so that a seeded session repeats exactly.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    /// Uniform integer with lo <= v < hi; returns lo when hi <= lo.
    static int Range(int lo, int hi);
    /// Uniform float with lo <= v <= hi (the bounds are swapped when hi < lo).
    static float Range(float lo, float hi);
    /// Uniform float in 0 to 1 inclusive.
    static float Value();
    static void InitState(std::uint64_t seed);
    static std::mt19937_64& Generator();
};

}  // namespace engine
