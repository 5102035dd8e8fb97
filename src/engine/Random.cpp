/*
 * Draws random numbers from one shared generator, seeded from the clock on first use. Calling
 * InitState with a fixed seed makes the draws that follow repeatable, as long as they come in the
 * same order.
 */
#include "engine/Random.h"

#include <chrono>

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}

void Random::InitState(std::uint64_t seed) {
    Generator().seed(seed);
}

// The upper bound is excluded: Range(0, 3) gives 0, 1 or 2. An empty range returns lo without
// using up a draw.
int Random::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(Generator());
}

// Swapped bounds are put in order, unlike in the integer version. For 0 to 10, a draw of 0 gives
// 0, half of steps gives 5 and steps itself gives 10.
float Random::Range(float lo, float hi) {
    if (hi < lo)
        std::swap(lo, hi);
    // Draw on a fine integer grid so that both bounds can come out.
    constexpr std::uint64_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint64_t> d(0, steps);
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(d(Generator())) / steps);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
