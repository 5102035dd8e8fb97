// Text tables from outside: nesting up to the limit reads in document order,
// deeper nesting is refused with one log line instead of exhausting the stack.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "localization/TextTable.h"

using localization::TextTable;

namespace {
// A table whose one entry is `levels` elements deep counting the root, with text at every level.
std::string Nested(int levels) {
    std::string open, close;
    for (int i = 1; i < levels; ++i) {
        open += "<e>" + std::to_string(i);
        close += "</e>";
    }
    return "<t>" + open + close + "<last>end</last></t>";
}
}  // namespace

TEST(TextTable, InnerTextFollowsDocumentOrderThroughNestedMarkup) {
    auto table = TextTable::Parse("<t><a>x<b>y<c>z</c>w</b><![CDATA[<v>]]></a><d/><e>q</e></t>", "mixed");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Entry(0), "xyzw<v>");
    EXPECT_EQ(table->Entry(1), "");
    EXPECT_EQ(table->Entry(2), "q");
}

TEST(TextTable, NestingIsReadUpToTheLimitAndRefusedBeyondIt) {
    std::string expected;
    for (int i = 1; i < engine::kMaxNesting; ++i)
        expected += std::to_string(i);
    auto atLimit = TextTable::Parse(Nested(engine::kMaxNesting), "at limit");
    ASSERT_TRUE(atLimit);
    EXPECT_EQ(atLimit->Entry(0), expected);
    EXPECT_EQ(atLimit->Entry(1), "end");

    for (int levels : {engine::kMaxNesting + 1, 200000}) {
        engine::LogCapture logs;
        EXPECT_FALSE(TextTable::Parse(Nested(levels), "deep")) << levels;
        EXPECT_EQ(logs.Count("Text table 'deep' is nested deeper than 64 levels"), 1) << levels;
    }
}
