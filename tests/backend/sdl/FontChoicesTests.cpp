// The font choices a start remembers for the next: what the file accepts and
// refuses, when the choices no longer hold (a face file or fontconfig's set-up
// changed), that a bad file is set aside, and that a warm start finds the same
// faces without asking fontconfig.
#include "backend/sdl/FontChoices.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/RecordFields.h"
#include "engine/platform/Log.h"

using namespace backend;

namespace {

// Builds coverage through the same check the parser's ranges must satisfy; ranges that are refused
// fail the calling test.
CharacterRanges Ranges(std::vector<CharacterRanges::Range> r) {
    CharacterRanges out;
    EXPECT_TRUE(CharacterRanges::FromSorted(std::move(r), out));
    return out;
}

// Families and fallbacks name a face by its place in the list, so 0 is the Sans face and 1 the CJK
// one, while kNone records that there is no face. The values reach for the edges: a range of a
// single code point, a face with no ranges, a face index other than 0 and a negative modification
// time.
FontChoices Sample() {
    FontChoices c;
    c.configStamp = "0123456789abcdef";
    c.faces = {{"/usr/share/fonts/a/Sans.ttf", 0, "Noto Sans", false, 1234, 1700000000123456789,
                Ranges({{0x20, 0x7e}, {0xa0, 0x17f}, {0x391, 0x391}})},
               {"/usr/share/fonts/a/CJK.ttc", 2, "Noto Sans CJK JP", true, 99, -5, Ranges({})}};
    c.families = {
        {{"Noto Sans", false}, 0}, {{"Noto Sans CJK JP", true}, 1}, {{"No Such", false}, FontChoices::kNone}};
    c.fallbacks = {{0x1F600, FontChoices::kNone}, {0x3042, 1}};
    return c;
}

// The folder's name holds the random seed and the test's name, so tests of this fixture do not
// find each other's files.
class ChoicesFolder : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // A file set aside is known by ".corrupt-" in its name; the count covers this folder only.
    int FilesSetAside() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            n += e.path().filename().string().find(".corrupt-") != std::string::npos;
        return n;
    }
    // Must stay declared before path, which is built from it: members are initialised in the order
    // of their declaration.
    std::string dir =
        (std::filesystem::temp_directory_path() /
         ("faceoff-font-choices-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    std::string path = FontChoicesPath(dir);
};

}  // namespace

TEST(CharacterRanges, CoverExactlyTheirCodePoints) {
    CharacterRanges r;
    // Neighbouring code points join into one range: a, b and c become a-c, while x and z stay
    // apart because y is missing.
    for (char32_t c : {U'a', U'b', U'c', U'x', U'z'})
        r.Append(c);
    EXPECT_EQ(r.Ranges(), (std::vector<CharacterRanges::Range>{{'a', 'c'}, {'x', 'x'}, {'z', 'z'}}));
    for (char32_t c : {U'a', U'b', U'c', U'x', U'z'})
        EXPECT_TRUE(r.Covers(c)) << static_cast<int>(c);
    // These sit right at the edges, where a comparison off by one would show: the backtick is just
    // before a, d just after c, and y between two ranges.
    for (char32_t c : {U'`', U'd', U'w', U'y', U'{', char32_t{0}})
        EXPECT_FALSE(r.Covers(c)) << static_cast<int>(c);
    // The accepted form has one spelling for each set of characters: ranges ascend, do not overlap
    // and leave a gap between them. The last allowed code point is 0x10FFFF.
    CharacterRanges bad;
    EXPECT_FALSE(CharacterRanges::FromSorted({{5, 4}}, bad)) << "backwards";
    EXPECT_FALSE(CharacterRanges::FromSorted({{1, 5}, {6, 9}}, bad)) << "touching: one range written as two";
    EXPECT_FALSE(CharacterRanges::FromSorted({{1, 5}, {3, 9}}, bad)) << "overlapping";
    EXPECT_FALSE(CharacterRanges::FromSorted({{1, 0x110000}}, bad)) << "past the last code point";
}

TEST(FontChoices, ReadWhatTheyWriteAndRefuseAnythingElse) {
    FontChoices read;
    std::string why;
    std::string good = FormatFontChoices(Sample());
    ASSERT_TRUE(ParseFontChoices(good, read, why)) << why;
    EXPECT_EQ(read, Sample());

    // Both pieces are valid as they stand, so a case built on them is refused for the one thing it
    // changes. The face line's fields, split by tabs, are path, index, family, bold, size,
    // modification time and ranges in hex.
    const std::string head = "faceoff-font-choices 1\nstamp\t0123456789abcdef\n";
    const std::string face = "face\t/f/a.ttf\t0\tNoto Sans\t0\t10\t20\t20-7e\n";
    std::string manyFallbacks;
    // The <= writes one line more than the limit. Each line has a different character, so the
    // count is what gets refused and not a repeat.
    for (int i = 0; i <= static_cast<int>(FontChoiceLimits::kMaxFallbacks); ++i)
        manyFallbacks += "fallback\t" + std::to_string(1000 + i) + "\t-\n";
    struct Case {
        const char* what;
        std::string text;
    } refused[] = {
        {"empty", ""},
        {"another header", "faceoff-font-choices 2\nstamp\t0123456789abcdef\n"},
        {"no stamp", "faceoff-font-choices 1\n"},
        {"two stamps", head + "stamp\t0123456789abcdef\n"},
        {"a short stamp", "faceoff-font-choices 1\nstamp\t0123\n"},
        {"a relative path", head + "face\tfonts/a.ttf\t0\tNoto Sans\t0\t10\t20\t20-7e\n"},
        {"a path with ..", head + "face\t/usr/share/fonts/../../etc/a.ttf\t0\tX\t0\t10\t20\t\n"},
        {"a path that is no font", head + "face\t/etc/passwd\t0\tNoto Sans\t0\t10\t20\t20-7e\n"},
        {"an index too high", head + "face\t/f/a.ttf\t256\tNoto Sans\t0\t10\t20\t20-7e\n"},
        {"a negative size", head + "face\t/f/a.ttf\t0\tNoto Sans\t0\t-1\t20\t20-7e\n"},
        {"bold 2", head + "face\t/f/a.ttf\t0\tNoto Sans\t2\t10\t20\t20-7e\n"},
        {"an empty family", head + "face\t/f/a.ttf\t0\t\t0\t10\t20\t20-7e\n"},
        {"ranges backwards", head + "face\t/f/a.ttf\t0\tX\t0\t10\t20\t7e-20\n"},
        {"ranges out of order", head + "face\t/f/a.ttf\t0\tX\t0\t10\t20\t100,20-7e\n"},
        {"a range past Unicode", head + "face\t/f/a.ttf\t0\tX\t0\t10\t20\t20-110000\n"},
        {"a range not hex", head + "face\t/f/a.ttf\t0\tX\t0\t10\t20\t20-7g\n"},
        {"a face number with no face", head + "family\tNoto Sans\t0\t0\n"},
        {"a face number past the faces", head + face + "family\tNoto Sans\t0\t1\n"},
        {"a family twice", head + face + "family\tX\t0\t0\nfamily\tX\t0\t-\n"},
        {"a fallback past Unicode", head + face + "fallback\t110000\t0\n"},
        {"too many fallbacks", head + manyFallbacks},
        {"an unknown line", head + "font\tx\n"},
        {"a torn last line", head + face.substr(0, 20)},
        {"too large", std::string(FontChoiceLimits::kMaxBytes + 1, 'a')},
    };
    // The result still holds the sample when the first case runs, so finding it empty shows that a
    // refusal clears old contents. Later cases such as the repeated family fail after good lines
    // were read, and nothing of those may remain either. The reason is cleared each time so that
    // an earlier one cannot pass for this case's.
    for (const Case& c : refused) {
        why.clear();
        EXPECT_FALSE(ParseFontChoices(c.text, read, why)) << c.what;
        EXPECT_EQ(read, FontChoices{}) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(FontChoices, StampIsStableAndFollowsTheConfiguration) {
    std::string stamp = FontConfigStamp();
    EXPECT_EQ(stamp.size(), 16u);
    EXPECT_EQ(FontConfigStamp(), stamp);
    const char* old = std::getenv("FONTCONFIG_FILE");
    // Copied before the variable is changed, because setenv may invalidate the pointer that getenv
    // returned.
    std::string kept = old ? old : "";
    setenv("FONTCONFIG_FILE", "/nowhere/fonts.conf", 1);
    EXPECT_NE(FontConfigStamp(), stamp) << "another configuration file";
    // A variable that was not set is removed again, not set to an empty string, so that later
    // tests see the environment as it was.
    if (old)
        setenv("FONTCONFIG_FILE", kept.c_str(), 1);
    else
        unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(FontConfigStamp(), stamp);
}

TEST_F(ChoicesFolder, HoldOnlyWhileTheFaceFilesAndTheConfigurationStayTheSame) {
    std::string fontFile = dir + "/Face.ttf";
    std::ofstream(fontFile) << "not really a font, only its stamp matters here";
    FontChoices c = Sample();
    // One face is kept, and what pointed at the second goes with it: a face number of 1 would now
    // be past the end of the list.
    c.faces.resize(1);
    c.families = {{{"Noto Sans", false}, 0}};
    c.fallbacks.clear();
    c.faces[0].file = fontFile;
    // The size and time must come from the file as it is on disk, since loading compares them with
    // the file again.
    ASSERT_TRUE(FileStamp(fontFile, c.faces[0].size, c.faces[0].modifiedNs));
    ASSERT_TRUE(SaveFontChoices(path, c));
    EXPECT_EQ(LoadFontChoices(path, c.configStamp), c);

    engine::LogCapture log;
    EXPECT_EQ(LoadFontChoices(path, "fedcba9876543210"), FontChoices{}) << "fontconfig's set-up changed";
    EXPECT_EQ(log.Count("no longer hold"), 1);
    // Contents and size stay the same, so the modification time alone must be enough to drop the
    // choices.
    std::filesystem::last_write_time(fontFile,
                                     std::filesystem::last_write_time(fontFile) + std::chrono::seconds(5));
    EXPECT_EQ(LoadFontChoices(path, c.configStamp), FontChoices{}) << "the face file was touched";
    std::filesystem::remove(fontFile);
    EXPECT_EQ(LoadFontChoices(path, c.configStamp), FontChoices{}) << "the face file is gone";
    // None of the three stale loads may rename or delete the file, unlike one that does not parse.
    EXPECT_EQ(FilesSetAside(), 0) << "stale choices are good data, only out of date";
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ChoicesFolder, AFileThatDoesNotParseIsSetAside) {
    // The header and stamp are good and the stamp is the one asked for, so the refusal comes from
    // the face line, whose path is no font file. The temporary stream closes at the end of the
    // statement, so the text is on disk before the load.
    std::ofstream(path)
        << "faceoff-font-choices 1\nstamp\t0123456789abcdef\nface\t/etc/shadow\t0\tX\t0\t1\t1\t\n";
    engine::LogCapture log;
    EXPECT_EQ(LoadFontChoices(path, "0123456789abcdef"), FontChoices{});
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(FilesSetAside(), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "one line says what was wrong";
    EXPECT_TRUE(log.Contains("not a valid face"));
    // Cleared so that the next check sees only the second load, which finds no file because the
    // first one moved it away.
    log.Clear();
    EXPECT_EQ(LoadFontChoices(path, "0123456789abcdef"), FontChoices{}) << "no file: nothing remembered";
    EXPECT_TRUE(log.Lines().empty()) << "a missing file is not a fault";
}

// Three libraries use one file in turn. The first asks fontconfig and saves, the second answers
// from the file and then adds one new character, and the third shows that the addition was saved
// too. Each has its own AskedFontconfig answer, so a question put by one does not count for the
// next.
TEST_F(ChoicesFolder, AWarmStartFindsTheSameFacesWithoutFontconfig) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // Latin, Cyrillic, Thai, Hiragana and an Arabic presentation form: scripts that one face often
    // does not cover together, so fallbacks are likely to be needed.
    const char32_t text[] = {U'A', U'Ж', 0x0E01, 0x3042, 0xFEB3};
    std::vector<std::string> files;
    {
        FontLibrary cold;
        cold.RememberChoicesIn(path);
        for (char32_t c : text)
            files.push_back(cold.FaceFor(c, false, "")->file);
        // Bold is a separate question from regular. Without asking it here, the bold lookup in the
        // warm library would have no remembered answer.
        cold.FaceFor(U'A', true, "");
        EXPECT_TRUE(cold.AskedFontconfig());
        cold.SaveChoices();
    }
    {
        FontLibrary warm;
        warm.RememberChoicesIn(path);
        for (std::size_t i = 0; i < std::size(text); ++i) {
            const FontFace* face = warm.FaceFor(text[i], false, "");
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->file, files[i]);
            // The same path alone would not show that the face is usable, so it is opened and
            // asked for the character itself.
            OpenedFont* font = warm.Open(face, 20, TTF_STYLE_NORMAL, 0);
            ASSERT_NE(font, nullptr);
            EXPECT_TRUE(font->Provides(text[i])) << face->family;
        }
        ASSERT_NE(warm.FaceFor(U'A', true, ""), nullptr);
        // Has to come before the lookup of 0x10000 below, which is meant to reach fontconfig.
        EXPECT_FALSE(warm.AskedFontconfig()) << "every answer was remembered";
        // An unchanged modification time is the sign that SaveChoices left the file alone.
        auto written = std::filesystem::last_write_time(path);
        warm.SaveChoices();
        EXPECT_EQ(std::filesystem::last_write_time(path), written) << "nothing new: not written again";
        // A character none of the remembered faces has is fontconfig's to answer, and remembered.
        warm.FaceFor(0x10000, false, "");
        EXPECT_TRUE(warm.AskedFontconfig());
        warm.SaveChoices();
    }
    FontLibrary third;
    third.RememberChoicesIn(path);
    // The same character that made the second library ask is now answered from the file, whether
    // or not a face for it was found.
    third.FaceFor(0x10000, false, "");
    EXPECT_FALSE(third.AskedFontconfig()) << "the fallback's answer was remembered too";
    TTF_Quit();
}
