// The engine's random source. Draws are made here rather than through the
// standard distributions, whose algorithms differ between standard libraries:
// a seeded session then repeats exactly on the desktop (libstdc++) and in the
// browser (libc++), which is what replays compared across the two rely on.
#include "engine/math/Random.h"

#include <chrono>
#include <limits>

namespace engine {

namespace {

// Uniform in 0 <= v < span (span > 0), without modulo bias: draws that fall in
// the incomplete last block of the generator's range are drawn again.
std::uint64_t Below(std::uint64_t span) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = kMax - (kMax % span + 1) % span;
    std::uint64_t r = Random::Generator()();
    while (r > limit)
        r = Random::Generator()();
    return r % span;
}

}  // namespace

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 gen(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return gen;
}

void Random::InitState(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float lo, float hi) {
    if (hi < lo)
        std::swap(lo, hi);
    // Draw on a fine integer grid so that both bounds can come out.
    constexpr std::uint64_t steps = 1u << 24;
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(Below(steps + 1)) / steps);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace engine
