// Date-times stored in preferences as the decimal text of a packed 64-bit
// value: 100-nanosecond ticks since 1 January of the year 1 (UTC), with the top
// bit set as the flag of a local-time value. That is how the stored keys have
// always been written, so the form is kept exactly; writing a value and
// reading it back gives the same instant to the tick.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace common {

class PackedDateTime {
public:
    /// Ticks between the year 1 and the Unix epoch.
    static constexpr std::int64_t kEpochTicks = 621355968000000000LL;
    static constexpr std::int64_t kTicksPerSecond = 10000000LL;

    using TimePoint = std::chrono::system_clock::time_point;

    /// The packed local-time form of an instant.
    static std::int64_t ToBinary(TimePoint t);
    /// The instant of a packed value (local or UTC form); nothing when the bits name no
    /// date the clock can hold (about the years 1680 to 2260).
    static std::optional<TimePoint> FromBinary(std::int64_t packed);
    static std::string ToText(TimePoint t);
    /// Nothing for text that is not a whole decimal number or names no date.
    static std::optional<TimePoint> FromText(const std::string& text);
};

}  // namespace common
