// A local value keeps UTC ticks in the low 62 bits and the local flag in the
// top bit, the way the platform's date type packs it; the time zone is applied
// only when a date is shown, so the stored ticks need no offset here.
#include "common/PackedDateTime.h"

#include <charconv>

namespace common {
namespace {
constexpr std::uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr std::uint64_t kKindMask = 0xC000000000000000ULL;
constexpr std::int64_t kTicksMask = 0x3FFFFFFFFFFFFFFFLL;
constexpr std::int64_t kTicksCeiling = 0x4000000000000000LL;
// 31 December 9999, the last day the date type knows.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;
constexpr std::int64_t kTicksPerDay = 864000000000LL;
}  // namespace

std::int64_t PackedDateTime::ToBinary(TimePoint t) {
    using namespace std::chrono;
    auto ticks =
        duration_cast<duration<std::int64_t, std::ratio<1, 10000000>>>(t.time_since_epoch()).count() +
        kEpochTicks;
    if (ticks < 0)
        ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & kTicksMask) | kLocalMask);
}

std::optional<PackedDateTime::TimePoint> PackedDateTime::FromBinary(std::int64_t packed) {
    std::uint64_t bits = static_cast<std::uint64_t>(packed);
    std::int64_t ticks = packed & kTicksMask;
    if ((bits & kKindMask) == kLocalMask || (bits & kKindMask) == kKindMask) {
        // A local value near the ceiling stands for a moment just before the year 1 in UTC.
        if (ticks > kTicksCeiling - kTicksPerDay)
            ticks -= kTicksCeiling;
    }
    if (ticks < -kTicksPerDay || ticks > kMaxTicks)
        return std::nullopt;
    // The clock counts nanoseconds in 64 bits, about 292 years either side of 1970.
    constexpr std::int64_t kClockReach = 290LL * 365 * kTicksPerDay;
    if (ticks < kEpochTicks - kClockReach || ticks > kEpochTicks + kClockReach)
        return std::nullopt;
    using namespace std::chrono;
    auto sinceEpoch = duration<std::int64_t, std::ratio<1, 10000000>>(ticks - kEpochTicks);
    return TimePoint(duration_cast<TimePoint::duration>(sinceEpoch));
}

std::string PackedDateTime::ToText(TimePoint t) {
    return std::to_string(ToBinary(t));
}

std::optional<PackedDateTime::TimePoint> PackedDateTime::FromText(const std::string& text) {
    std::int64_t value = 0;
    auto end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return FromBinary(value);
}

}  // namespace common
