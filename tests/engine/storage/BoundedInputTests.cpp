// Bounded reading of outside files: the nesting count skips brackets inside
// strings, and a file past its size limit (or an endless device) is not read.
#include <gtest/gtest.h>

#include "engine/storage/BoundedInput.h"

using namespace engine;

TEST(BoundedInput, NestingCountsOnlyBracketsOutsideStrings) {
    struct Case {
        const char* text;
        int depth;
    };
    // An escaped quote leaves the string open, while an escaped backslash lets the next quote
    // close it. In the last case the four stray closing brackets do not push the count below zero,
    // so the one opening brace still gives 1.
    const Case cases[] = {
        {"1", 0},
        {"{}", 1},
        {R"([{"a":[1,{"b":2}]}])", 4},
        {R"({"a":"[[[[{{{{"})", 1},
        {R"({"a":"\"[[[[\\"})", 1},
        {R"(["\\",[[]]])", 3},
        {"]]]]{", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonNesting(c.text), c.depth) << c.text;
}

TEST(BoundedInput, JsonDeeperThanTheLimitIsRefusedBeforeParsing) {
    std::string error;
    // Exactly 64 levels pass and one more pair of brackets makes 65, which is refused. The cut-off
    // text further down is shallow, so it gets as far as the parser's own error.
    std::string atLimit = std::string(kMaxNesting, '[') + std::string(kMaxNesting, ']');
    EXPECT_TRUE(ParseBoundedJson(atLimit, error));
    std::string deeper = "[" + atLimit + "]";
    EXPECT_FALSE(ParseBoundedJson(deeper, error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    EXPECT_FALSE(ParseBoundedJson("{\"a\":", error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST(BoundedInput, FilesAreReadOnlyWithinTheirLimit) {
    std::string text, error;
    EXPECT_EQ(ReadFileBounded("/nonexistent/faceoff", 100, text, error), ReadStatus::Missing);
    // This device never ends, so the limit must stop the reading itself. The text stays empty and
    // no partial content is handed out.
    EXPECT_EQ(ReadFileBounded("/dev/zero", 1000, text, error), ReadStatus::TooLarge);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(ReadFileBounded("/", 1000, text, error), ReadStatus::Unreadable);
    EXPECT_EQ(ReadFileBounded("/dev/null", 1000, text, error), ReadStatus::Ok);
}
