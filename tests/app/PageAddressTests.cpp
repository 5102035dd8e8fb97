// The browser build's page-address options: the command line's checks apply,
// and a bad option is left out with a log line while the others still count.
#include <gtest/gtest.h>

#include "app/PageAddress.h"
#include "engine/platform/Log.h"

using namespace app;

// Feeds query strings to ParsePageQuery and checks the PageOptions that come back: the command
// line's own fields, and beside them the page's replay address, shots, fixed window and redraw
// flag. Where a value is refused or repeated, a LogCapture made before the parse collects the
// lines it writes. The last test covers the percent decoding that values go through.
TEST(PageAddress, OptionsMapOntoTheCommandLine) {
    PageOptions o = ParsePageQuery(
        "?game=race&scene=GamePlayScene&lang=Ruski&seed=7&frames=90&window=540x960"
        "&replay=replays/duel.jsonl&shots=gameover@900,countdown@90");
    EXPECT_EQ(o.commandLine.game, "race");
    EXPECT_FALSE(o.unknownGame);
    EXPECT_EQ(o.commandLine.scene, "GamePlayScene");
    EXPECT_EQ(o.commandLine.language, "Ruski");
    ASSERT_TRUE(o.commandLine.seed.has_value());
    EXPECT_EQ(*o.commandLine.seed, 7u);
    EXPECT_EQ(o.commandLine.frames, 90);
    EXPECT_TRUE(o.fixedWindow);
    EXPECT_EQ(o.commandLine.windowWidth, 540);
    EXPECT_EQ(o.replayUrl, "replays/duel.jsonl");
    ASSERT_EQ(o.shots.size(), 2u);
    // The shots come back in order of frame, not as written: countdown@90 stands before
    // gameover@900.
    EXPECT_EQ(o.shots[0].name, "countdown");
    EXPECT_EQ(o.shots[0].frame, 90);
    EXPECT_EQ(o.shots[1].name, "gameover");
    EXPECT_FALSE(o.redrawEveryFrame);
    // The leading question mark is optional.
    EXPECT_TRUE(ParsePageQuery("redraw=1").redrawEveryFrame);
}

TEST(PageAddress, BadValuesAreLeftOutOneLineEach) {
    struct Case {
        const char* query;
        const char* logged;
    };
    // Each row pairs a query with a piece of the line it must log. The rows with %2F show that
    // values are judged after decoding, and "x@10," that one empty entry discards the whole list,
    // its good shot included.
    const Case cases[] = {
        {"lang=..%2Fprefs", "--language"},
        {"seed=-1", "--seed"},
        {"frames=lots", "--frames"},
        {"window=10x10", "--window"},
        {"replay=https://elsewhere.example/x", "replay"},
        {"replay=..%2F..%2Fetc%2Fpasswd", "replay"},
        {"replay=%2Fabsolute", "replay"},
        {"shots=a@0", "shots"},
        {"shots=a b@10", "shots"},
        {"shots=x@10,", "shots"},
        {"redraw=yes", "redraw"},
        {"colour=red", "unknown option"},
        {"game=chess", "games: faceoff, classic, race"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // A good scene goes in front of every bad option, to show that the rest of the query still
        // counts.
        PageOptions o = ParsePageQuery(std::string("scene=MainScene&") + c.query);
        EXPECT_EQ(o.commandLine.scene, "MainScene") << c.query;
        EXPECT_TRUE(o.replayUrl.empty()) << c.query;
        EXPECT_TRUE(o.shots.empty()) << c.query;
        EXPECT_TRUE(o.commandLine.language.empty()) << c.query;
        EXPECT_FALSE(o.fixedWindow) << c.query;
        EXPECT_FALSE(o.redrawEveryFrame) << c.query;
        EXPECT_TRUE(o.commandLine.game.empty()) << c.query;
        // Only the chess row sets unknownGame, and the game itself stays empty.
        EXPECT_EQ(o.unknownGame, std::string(c.query).starts_with("game=")) << c.query;
        // The capture is new for each row, so exactly one line means this query's own; the check
        // also guards the index below.
        ASSERT_EQ(log.Lines().size(), 1u) << c.query;
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.Lines()[0].text;
    }
}

TEST(PageAddress, ARepeatedOptionKeepsTheFirstValueWithOneLine) {
    engine::LogCapture log;
    PageOptions o =
        ParsePageQuery("scene=MainScene&lang=Ruski&scene=GamePlayScene&scene=Practice&lang=Arapski");
    EXPECT_EQ(o.commandLine.scene, "MainScene");
    EXPECT_EQ(o.commandLine.language, "Ruski");
    // One line for each repeated name, not for each repeat: scene comes three times and lang
    // twice, which makes two lines.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("'scene' is given more than once"), std::string::npos)
        << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[1].text.find("'lang'"), std::string::npos) << log.Lines()[1].text;
}

TEST(PageAddress, ComponentsArePercentDecoded) {
    // Both %20 and + become a space, and hex digits may be lowercase. An escape that is not hex
    // (%zz) or is cut short (%4) stays as written.
    EXPECT_EQ(DecodeQueryComponent("a%20b+c%2f%zz%4"), "a b c/%zz%4");
    EXPECT_EQ(ParsePageQuery("scene=Main%53cene").commandLine.scene, "MainScene");
}
