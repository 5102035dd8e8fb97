// The font record a start leaves for the next one: what it accepts, what it
// refuses (a hostile or torn file gives a cold start, never a path opened), and
// that the record of one start is what the next start's warm-up draws.
#include "backend/sdl/FontRecord.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "backend/sdl/FontLibrary.h"
#include "engine/platform/Log.h"

using namespace backend;

namespace {

std::string Repeat(const std::string& line, int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += line;
    return text;
}

class FontRecordFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The test's name is part of the path, so tests of this fixture don't write into or delete
    // each other's folders. The initializer can ask for it because gtest sets the current test
    // before it constructs the fixture.
    std::string dir =
        (std::filesystem::temp_directory_path() /
         ("faceoff-font-record-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
};

}  // namespace

TEST(FontRecord, ReadsWhatItWritesAndRefusesAnythingOutOfBounds) {
    std::vector<FontUse> uses = {{"Noto Sans", true, 23, 0, 0, U"Confirm2096"},
                                 {"Noto Sans CJK JP", false, 13, 1, 2, U"日本語한국어"},
                                 {"Noto Sans", false, 13, 0, 0, U""}};
    std::vector<FontUse> read;
    std::string why;
    ASSERT_TRUE(ParseFontRecord(FormatFontRecord(uses), read, why)) << why;
    EXPECT_EQ(read, uses);
    // Empty text is a valid record with no fonts. It also has to clear read, which still holds the
    // three uses parsed above.
    EXPECT_TRUE(ParseFontRecord("", read, why));
    EXPECT_TRUE(read.empty());

    // Six fields split by tabs: family, bold, size, style, outline and sample. Most cases below
    // spoil one of them and leave the rest as they are here, so the refusal can be put down to
    // that field.
    const std::string good = "Noto Sans\t0\t18\t0\t0\tabc\n";
    struct Case {
        const char* what;
        std::string text;
    } refused[] = {
        {"five fields", "Noto Sans\t0\t18\t0\t0\n"},
        {"seven fields", "Noto Sans\t0\t18\t0\t0\tabc\tx\n"},
        {"a path for a family", "/etc/passwd\t0\t18\t0\t0\tabc\n"},
        {"a relative path", "../fonts/x\t0\t18\t0\t0\tabc\n"},
        {"an empty family", "\t0\t18\t0\t0\tabc\n"},
        {"bold not 0 or 1", "Noto Sans\t2\t18\t0\t0\tabc\n"},
        {"size 0", "Noto Sans\t0\t0\t0\t0\tabc\n"},
        {"size too large", "Noto Sans\t0\t401\t0\t0\tabc\n"},
        {"size with letters", "Noto Sans\t0\t18pt\t0\t0\tabc\n"},
        {"negative outline", "Noto Sans\t0\t18\t0\t-1\tabc\n"},
        {"style bits unknown", "Noto Sans\t0\t18\t16\t0\tabc\n"},
        {"outline too wide", "Noto Sans\t0\t18\t0\t33\tabc\n"},
        {"a long sample", "Noto Sans\t0\t18\t0\t0\t" + std::string(300, 'a') + "\n"},
        {"too many fonts", Repeat(good, 49)},
        {"too large", std::string(FontRecordLimits::kMaxBytes + 1, 'a')},
        {"a good line then a torn one", good + "Noto Sa"},
    };
    for (const Case& c : refused) {
        // Without this, a message left by the case before would satisfy the check that a refusal
        // gives a reason.
        why.clear();
        EXPECT_FALSE(ParseFontRecord(c.text, read, why)) << c.what;
        // Matters most for the torn record, whose first line is good: a refusal must not hand back
        // the fonts parsed before the bad line.
        EXPECT_TRUE(read.empty()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(FontRecord, LivesUnderTheDataFolderByPlainSceneName) {
    EXPECT_NE(FontRecordPath("/data", "TicTacToe").find("/data/"), std::string::npos);
    for (const char* scene : {"", "../x", "a/b", "Main Scene", "..", "x\n"})
        EXPECT_EQ(FontRecordPath("/data", scene), "") << scene;
    EXPECT_EQ(FontRecordPath("", "TicTacToe"), "");
}

TEST_F(FontRecordFile, AnUnusableFileIsLoggedOnceAndGivesAColdStart) {
    std::string path = FontRecordPath(dir, "Consent");
    // An ofstream doesn't create folders, so the record's own folder has to exist before the
    // write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The size 9999 makes the line unusable. The temporary stream closes at the end of this
    // statement, so the load below reads a finished file.
    std::ofstream(path) << "Noto Sans\t0\t9999\t0\t0\tabc\n";
    engine::LogCapture log;
    EXPECT_TRUE(LoadFontRecord(path).empty());
    EXPECT_EQ(log.Count("Font record"), 1);
    EXPECT_TRUE(LoadFontRecord(FontRecordPath(dir, "Missing")).empty()) << "no record: a cold start";
    EXPECT_EQ(log.Count("Font record"), 1) << "a missing record is not a fault";
}

TEST_F(FontRecordFile, WhatOneStartDrewIsWhatTheNextStartWarms) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::string path = FontRecordPath(dir, "TicTacToe");
    {
        FontLibrary first;
        first.WarmUp();
        first.StartRecording();
        const FontFace* face = first.FaceFor(U'A', false, "");
        // A fatal assertion returns from the test, so this one comes before the thread starts:
        // destroying a thread that was not joined would end the whole program.
        ASSERT_NE(face, nullptr);
        // Laid out on two threads, as a frame's labels are.
        std::thread other([&] { first.Open(face, 30, 0, 0)->Width(U"Hi"); });
        first.Open(face, 30, 0, 0)->Width(U"Ho");
        // Both threads must have finished before StopRecording, or the record could lack the
        // letters of "Hi".
        other.join();
        first.Open(face, 12, 0, 0);  // line metrics only
        SaveFontRecord(path, first.StopRecording());
    }
    std::vector<FontUse> record = LoadFontRecord(path);
    // The two labels at size 30 share one entry, and size 12 has its own even though no text was
    // measured with it. Size 12 is expected first although it was opened last, so the record
    // doesn't follow the order of opening.
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].pointSize, 12);
    EXPECT_EQ(record[0].sample, U"");
    EXPECT_EQ(record[1].pointSize, 30);
    EXPECT_EQ(record[1].sample.size(), 3u) << "H, i and o, each once";
    {
        FontLibrary next;
        next.WarmUp(record);
        // Recording starts after the warm-up and nothing is drawn in between, so whatever
        // StopRecording returned would have come from the warm-up.
        next.StartRecording();
        EXPECT_TRUE(next.StopRecording().empty()) << "the warm-up's own drawing is not noted";
    }
    // Taken after the first save, so a second save of the same uses shows up as a changed file
    // time if it writes at all.
    auto written = std::filesystem::last_write_time(path);
    SaveFontRecord(path, record);
    EXPECT_EQ(std::filesystem::last_write_time(path), written) << "an unchanged record is not rewritten";
    TTF_Quit();
}
