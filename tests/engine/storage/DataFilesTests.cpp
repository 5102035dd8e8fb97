// The game's data files on disk: a read past its bound or of something that
// is no plain file gives nothing (and never blocks), a replacement leaves no
// temporary file behind, and a file set aside keeps the name stored folders
// and people looking into them know, `<file>.corrupt-<stamp>`.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"

using engine::DataFiles;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own, so a test can check the exact list of names left
// behind.
class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "faceoff-datafiles-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
        // folder is known only after the call.
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override {
        // With an error code, a failed clean-up does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    /// The names in the folder, sorted, so a stray temporary file shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder;
};

TEST_F(DataFolder, ReadsGiveNothingPastTheirBoundOrForWhatIsNoPlainFile) {
    ASSERT_TRUE(DataFiles::WriteAtomically(Path("ten"), "0123456789"));
    fs::create_directory(Path("folder"));
    // A pipe with no writer would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);

    // The bound is inclusive: ten bytes fit a bound of 10. With a bound of 9 the read gives
    // nothing at all, not the first nine bytes.
    EXPECT_EQ(DataFiles::ReadSmall(Path("ten"), 10), "0123456789");
    engine::LogCapture log;
    EXPECT_FALSE(DataFiles::ReadSmall(Path("ten"), 9));
    EXPECT_TRUE(log.Contains("is larger than 9 bytes; not read"));

    struct Case {
        const char* name;
        std::size_t bytes;
        std::optional<std::string> head;
    };
    // ReadHead cuts a long file short where ReadSmall refuses it, and a count above the file's
    // size gives the whole file. Zero bytes of an existing file give an empty string, which is a
    // different answer from no value.
    const Case cases[] = {
        {"ten", 4, "0123"},           {"ten", 33, "0123456789"},   {"ten", 0, ""},
        {"missing", 4, std::nullopt}, {"folder", 4, std::nullopt}, {"pipe", 4, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFiles::ReadHead(Path(c.name), c.bytes), c.head) << c.name << " " << c.bytes;
        if (!c.head) {
            // Whatever ReadHead cannot open, ReadSmall must turn down too, including the pipe that
            // would otherwise hang the test.
            EXPECT_FALSE(DataFiles::ReadSmall(Path(c.name), 100)) << c.name;
        }
    }
}

TEST_F(DataFolder, ReplacementsLeaveOnlyTheNewFile) {
    // Both functions must keep the same promises, so one body runs for each. The folder "sub" is
    // missing at the start of each round, so the first write also has to create it.
    for (auto replace : {&DataFiles::WriteAtomically, &DataFiles::ReplaceCache}) {
        ASSERT_TRUE(replace(Path("sub/record.txt"), "old and longer"));
        // The new text is shorter than the old one, so bytes left over from the old file would
        // show in the next read.
        ASSERT_TRUE(replace(Path("sub/record.txt"), "new"));
        EXPECT_EQ(DataFiles::ReadSmall(Path("sub/record.txt"), 100), "new");
        EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
        EXPECT_EQ(fs::directory_iterator(folder / "sub")->path().filename(), "record.txt");
        fs::remove_all(folder / "sub");
    }
    // Where the folder cannot be made the write fails and says so.
    ASSERT_TRUE(DataFiles::WriteAtomically(Path("plain"), "x"));
    EXPECT_FALSE(DataFiles::ReplaceCache(Path("plain/record.txt"), "new"));
}

TEST_F(DataFolder, APieceWiseReplacementHoldsThePiecesInOrder) {
    // The last case builds its view with an explicit length of 3, because a plain literal would
    // end at the zero byte. With "z" added, the file must hold 4 bytes.
    struct Case {
        const char* what;
        std::vector<std::string_view> pieces;
        std::string file;
    } cases[] = {
        {"no pieces", {}, ""},
        {"one piece", {"header\n"}, "header\n"},
        {"empty pieces between", {"a", "", "bc", ""}, "abc"},
        {"a byte that ends text elsewhere", {std::string_view("x\0y", 3), "z"}, std::string("x\0yz", 4)},
    };
    for (const Case& c : cases) {
        // The file holds other text beforehand, so the case with no pieces shows that the old
        // content is replaced by an empty file and not left in place.
        ASSERT_TRUE(DataFiles::ReplaceCache(Path("cache/file"), "what was there before")) << c.what;
        ASSERT_TRUE(DataFiles::ReplaceCacheInPieces(Path("cache/file"), c.pieces)) << c.what;
        EXPECT_EQ(DataFiles::ReadSmall(Path("cache/file"), 100), c.file) << c.what;
    }
    EXPECT_EQ(fs::directory_iterator(folder / "cache")->path().filename(), "file") << "no temporary file";
}

TEST_F(DataFolder, WritersOfOneFileOnSeveralThreadsTakeTurns) {
    // Each writer's text is long enough that two writers sharing the temporary file would tear it.
    constexpr int kWriters = 6, kRounds = 20;
    std::vector<std::string> texts;
    // Each text is 256 KiB of a single letter, 'a' to 'f', so a mixture of two writers equals none
    // of them.
    for (int i = 0; i < kWriters; ++i)
        texts.push_back(std::string(256 << 10, static_cast<char>('a' + i)));
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    // The index is copied into each thread because the loop goes on changing it. The rest is
    // captured by reference and stays alive until the joins below.
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            for (int round = 0; round < kRounds; ++round) {
                // Odd writers use one function and even writers the other, so the two must also
                // take turns with each other and not only with themselves.
                bool ok = i % 2 ? DataFiles::ReplaceCache(Path("shared.rgba"), texts[i])
                                : DataFiles::WriteAtomically(Path("shared.rgba"), texts[i]);
                failures += !ok;
            }
        });
    for (std::thread& t : writers)
        t.join();
    EXPECT_EQ(failures, 0);
    // The bound of 1 MiB leaves ample room for a 256 KiB text, so an empty result would mean a
    // failed read and not a large file.
    std::optional<std::string> file = DataFiles::ReadSmall(Path("shared.rgba"), 1 << 20);
    ASSERT_TRUE(file);
    EXPECT_NE(std::find(texts.begin(), texts.end(), *file), texts.end()) << "one writer's whole text";
    EXPECT_EQ(Names(), std::vector<std::string>{"shared.rgba"});
}

// `<file>.corrupt-` followed by digits only, the stamp.
bool IsAsideName(const std::string& aside, const std::string& file) {
    std::string name = fs::path(aside).filename().string();
    std::string prefix = file + ".corrupt-";
    // The strict size comparison demands at least one digit: "prefs.json.corrupt-7" passes, while
    // "prefs.json.corrupt-" does not. It also comes first, so the digit scan never begins past the
    // end of the name.
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

TEST_F(DataFolder, AFileSetAsideKeepsItsBytesUnderTheCorruptName) {
    ASSERT_TRUE(DataFiles::WriteAtomically(Path("prefs.json"), "{broken"));
    // MoveAside returns the full new path, which the next read uses directly. An empty string
    // means that nothing was moved, as the second call shows.
    std::string aside = DataFiles::MoveAside(Path("prefs.json"));
    EXPECT_TRUE(IsAsideName(aside, "prefs.json")) << aside;
    EXPECT_EQ(DataFiles::ReadSmall(aside, 100), "{broken");
    EXPECT_FALSE(fs::exists(Path("prefs.json")));
    EXPECT_EQ(DataFiles::MoveAside(Path("prefs.json")), "") << "nothing left to move";

    ASSERT_TRUE(DataFiles::WriteAtomically(Path("analytics.jsonl"), "{torn"));
    engine::LogCapture log;
    // SetAside moves the file in the same way but also logs what it held and where it was kept.
    aside = DataFiles::SetAside(Path("analytics.jsonl"), "analytics records");
    EXPECT_TRUE(IsAsideName(aside, "analytics.jsonl")) << aside;
    EXPECT_EQ(DataFiles::ReadSmall(aside, 100), "{torn");
    EXPECT_TRUE(log.Contains("holding analytics records could not be read; kept as " + aside));

    ASSERT_TRUE(DataFiles::MoveTo(aside, Path("analytics.jsonl.old")));
    EXPECT_EQ(DataFiles::ReadSmall(Path("analytics.jsonl.old"), 100), "{torn");
    // The source went away with the first move, so the second one reports failure.
    EXPECT_FALSE(DataFiles::MoveTo(aside, Path("again")));
}

}  // namespace
