// Remote-configuration documents as served by a static host or by the
// service's fetch call, the stored form of activated values, and the boolean
// reading of value texts.
#include <gtest/gtest.h>

#include "services/firebase/RemoteValues.h"

using firebase::RemoteValues;
using firebase::ValueMap;

// Feeds literal JSON texts to RemoteValues and compares what comes back: the value map, the
// changed flag, the count of skipped entries or a boolean. Parsing reports refusal through an
// empty result, with a reason string passed in by the caller. Each test builds its own input and
// shares no state, so they run in any order.
TEST(RemoteValues, BothShapesGiveTextValues) {
    struct Case {
        const char* doc;
        bool changed;
        ValueMap values;
    };
    // In the flat shape, values that are not text become their JSON text (2.5 gives "2.5") and a
    // null entry is dropped. A state of "on" is not taken for a service state, so that document is
    // read as flat and keeps "state" as a value.
    const Case cases[] = {
        {R"({"a":"x","b":true,"c":2.5,"d":{"adType":3},"e":null})",
         true,
         {{"a", "x"}, {"b", "true"}, {"c", "2.5"}, {"d", R"({"adType":3})"}}},
        {R"({"entries":{"a":"1"},"state":"UPDATE"})", true, {{"a", "1"}}},
        {R"({"state":"NO_CHANGE"})", false, {}},
        {R"({"state":"NO_TEMPLATE"})", true, {}},
        {R"({"entries":{},"state":"EMPTY_CONFIG"})", true, {}},
        {R"({"state":"on","mode":"x"})", true, {{"state", "on"}, {"mode", "x"}}},
        // A state of another type than text does not stop the entries being read.
        {R"({"entries":{"a":"1"},"state":5})", true, {{"a", "1"}}},
    };
    for (const auto& c : cases) {
        std::string why;
        auto parsed = RemoteValues::Parse(c.doc, why);
        // An assertion, not an expectation, because the following lines dereference the result.
        ASSERT_TRUE(parsed) << c.doc << ": " << why;
        EXPECT_EQ(parsed->changed, c.changed) << c.doc;
        EXPECT_EQ(parsed->values, c.values) << c.doc;
    }
}

TEST(RemoteValues, RefusedDocumentsAndLeftOutEntries) {
    std::string why;
    for (const char* doc : {"", "[]", "\"text\"", "{", "{\"a\":[[[[[[[[[[[[1]]]]]]]]]]]]}"})
        EXPECT_FALSE(RemoteValues::Parse(doc, why)) << doc;
    // The value alone is as long as the limit, so the eight characters around it push the document
    // over.
    EXPECT_FALSE(
        RemoteValues::Parse("{\"a\":\"" + std::string(RemoteValues::kMaxDocumentBytes, 'x') + "\"}", why));
    int skipped = 0;
    // One bad entry costs only itself: the empty key, the 300-character key and the 70000-byte
    // value are skipped, while "ok" survives.
    auto parsed =
        RemoteValues::Parse("{\"\":\"1\",\"" + std::string(300, 'k') + "\":\"2\",\"ok\":\"3\",\"big\":\"" +
                                std::string(70000, 'v') + "\"}",
                            why, &skipped);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->values, (ValueMap{{"ok", "3"}}));
    EXPECT_EQ(skipped, 3);
}

TEST(RemoteValues, StoredValuesReadBackWhateverTheirKeys) {
    // These keys carry meaning in a fetched document; in the stored form they must stay ordinary
    // values.
    ValueMap values = {{"state", "NO_CHANGE"}, {"entries", "{}"}};
    std::string why;
    EXPECT_EQ(RemoteValues::ParseStored(RemoteValues::Serialize(values), why), values);
    ValueMap one = {{"state", "x"}};
    EXPECT_EQ(RemoteValues::ParseStored(RemoteValues::Serialize(one), why), one);
}

TEST(RemoteValues, BooleanReading) {
    for (const char* yes : {"true", "TRUE", "1", "t", "yes", "Y", "on"})
        EXPECT_TRUE(RemoteValues::ToBoolean(yes)) << yes;
    for (const char* no : {"false", "0", "", "off", "no", "2", "truthy"})
        EXPECT_FALSE(RemoteValues::ToBoolean(no)) << no;
    // Only the service's words are booleans: anything else is told apart from false.
    const std::pair<const char*, std::optional<bool>> read[] = {
        {"On", true},        {"1", true},           {"No", false},       {"0", false},
        {"", std::nullopt},  {"[1]", std::nullopt}, {"2", std::nullopt}, {"truthy", std::nullopt},
        {"{}", std::nullopt}};
    // Here "2" and "" give no value, where ToBoolean folds them into false.
    for (const auto& [text, expected] : read)
        EXPECT_EQ(RemoteValues::ReadBoolean(text), expected) << text;
}
