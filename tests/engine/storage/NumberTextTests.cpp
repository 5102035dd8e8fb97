// The portable number text (used where the standard library has no
// floating-point to_chars/from_chars) against the standard library's own.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "engine/storage/NumberText.h"

using namespace engine;

namespace {
// The reference text. The overload follows T, so a float gets the shortest text that identifies it
// as a float: 0.1f gives "0.1" and not the longer digits of its double value.
template <class T>
std::string StdText(T v) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : "?";
}
}  // namespace

TEST(NumberText, PortableShortestTextIsTheStandardOne) {
    // Picked for the edges: signed zero, sizes where the text changes between plain and exponent
    // form, the smallest subnormal 5e-324, both ends of the normal range, the infinities and NaN.
    const double doubles[] = {0.0,
                              -0.0,
                              1,
                              -1,
                              0.1,
                              0.06,
                              60,
                              123456789,
                              1e15,
                              1e16,
                              1e20,
                              1e21,
                              1.5e-7,
                              0.0001,
                              0.00001,
                              1e-5,
                              12345.678,
                              1.0 / 3,
                              5e-324,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double d : doubles)
        EXPECT_EQ(portable::ShortestText(d), StdText(d)) << StdText(d);
    const float floats[] = {0.0f, 0.06f, 0.5f, 60, 0.1f, 1e10f, 3.4e38f, 1e-45f, 16777216.0f, 0.3333333f};
    for (float f : floats)
        EXPECT_EQ(portable::ShortestText(f), StdText(f)) << StdText(f);

    // Values spread over the whole range, as bit patterns.
    std::mt19937_64 random(7);
    // The fixed seed makes every run test the same values. Each 64-bit pattern serves as a double
    // and its low 32 bits as a float, so all exponents are about equally likely. NaN patterns are
    // passed over.
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        float f;
        auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        if (!std::isnan(d)) {
            ASSERT_EQ(portable::ShortestText(d), StdText(d));
        }
        if (!std::isnan(f)) {
            ASSERT_EQ(portable::ShortestText(f), StdText(f));
        }
    }
}

TEST(NumberText, PortableParsingAcceptsWhatFromCharsAccepts) {
    // from_chars takes no leading space and no plus sign, and it reads "0x10" as 0 and stops at
    // the x. Such texts must be refused.
    const char* texts[] = {"0",     "-0",     "1",     "-1",    "0.5",  ".5",    "5.",       "1e5",
                           "1E5",   "1e",     "1e+5",  "1e-5",  " 1",   "1 ",    "+1",       "--1",
                           "-",     "",       "0x10",  "-0x10", "inf",  "-inf",  "infinity", "nan",
                           "1e400", "-1e400", "12abc", "1,5",   "0.06", "00012", "1e-400",   "4.9e-324"};
    for (const char* t : texts) {
        // Both results start at 42, so a parser that fails yet changes its output is caught.
        double expected = 42, got = 42;
        auto [end, ec] = std::from_chars(t, t + std::strlen(t), expected);
        // The whole text has to be used up. For "12abc" from_chars succeeds with 12 but stops at
        // the a, so this counts as a refusal and the expected value goes back to 42.
        bool ok = ec == std::errc() && end == t + std::strlen(t);
        if (!ok)
            expected = 42;
        EXPECT_EQ(portable::ParseNumber(t, got), ok) << '"' << t << '"';
        // NaN never equals itself, so it needs a check of its own.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(got)) << t;
        else
            EXPECT_EQ(got, expected) << '"' << t << '"';
    }
}

TEST(NumberText, ShortestTextReadsBackToTheSameValue) {
    // These are the functions without the portable prefix, and the comparison is exact because
    // shortest text must lose no bits.
    for (double d : {0.06, 1e-7, 2.5, 1e300}) {
        double back = 0;
        ASSERT_TRUE(ParseNumber(ShortestText(d), back));
        EXPECT_EQ(back, d);
    }
}
