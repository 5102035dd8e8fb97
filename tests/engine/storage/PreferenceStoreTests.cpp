// The preference store: typed values, wrong types, bad entries dropped one by
// one, a corrupt file kept aside, an unreadable file left alone, saving on pause
// and exit, a save that survives being killed at any moment, and two processes
// saving into one folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "backend/headless/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// A folder for one test, removed when the object goes out of scope. The forked children below
// leave through _exit or are killed, so their copy of this object never deletes the folder under
// the parent.
struct TempDir {
    fs::path path;
    TempDir() {
        // The process id and a random number keep test runs at the same time out of each other's
        // folders.
        path = fs::temp_directory_path() /
               ("faceoff-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File() const { return (path / "prefs.json").string(); }
};
}  // namespace

TEST(PreferenceStore, TypedValuesRoundTripThroughTheFile) {
    TempDir dir;
    {
        // The inner scope ends this store before the next one loads, so the values below can only
        // come from the file.
        PreferenceStore s(dir.File());
        s.SetInt("zvuk", 1);
        s.SetFloat("f", 2.5f);
        s.SetString("jezik", "Srpski \xc4\x8d");
        // These two keys differ only in the case of one letter and must stay separate entries.
        s.SetInt("Paljenje", 3);
        s.SetInt("paljenje", 7);
        ASSERT_TRUE(s.Save());
    }
    PreferenceStore s(dir.File());
    EXPECT_EQ(s.GetInt("zvuk"), 1);
    EXPECT_FLOAT_EQ(s.GetFloat("f"), 2.5f);
    EXPECT_EQ(s.GetString("jezik"), "Srpski \xc4\x8d");
    EXPECT_EQ(s.GetInt("Paljenje"), 3);
    EXPECT_EQ(s.GetInt("paljenje"), 7);
    EXPECT_EQ(s.GetInt("missing", 9), 9);
    s.DeleteKey("zvuk");
    EXPECT_FALSE(s.HasKey("zvuk"));
}

TEST(PreferenceStore, AValueOfAnotherTypeGivesTheDefaultWithALogLine) {
    LogCapture logs;
    // A store made without a path works in memory, which is enough for checking types.
    PreferenceStore s;
    s.SetString("tezina", "hard");
    // The stored string is not converted. The caller's default comes back, and the log names the
    // key and the type that was asked for.
    EXPECT_EQ(s.GetInt("tezina", 1), 1);
    EXPECT_FLOAT_EQ(s.GetFloat("tezina", 0.5f), 0.5f);
    s.SetInt("jezik", 4);
    EXPECT_EQ(s.GetString("jezik", "Engleski"), "Engleski");
    EXPECT_TRUE(logs.Contains("Preference 'tezina' is not an integer"));
    EXPECT_TRUE(logs.Contains("Preference 'jezik' is not a string"));
}

TEST(PreferenceStore, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Far deeper than a recursive parser's stack can be expected to bear, so this content must be
    // turned down before it is parsed.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Four ways to be unusable: broken syntax, valid JSON that is not an object, an empty file,
    // and extreme nesting.
    for (const std::string& content :
         {std::string("{not json"), std::string("[1,2,3]"), std::string(""), deep}) {
        TempDir dir;
        { std::ofstream(dir.File()) << content; }
        LogCapture logs;
        PreferenceStore s(dir.File());
        EXPECT_TRUE(s.Values().empty()) << content.substr(0, 20);
        EXPECT_EQ(logs.Count("could not be read"), 1) << content.substr(0, 20);
        int aside = 0;
        for (auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
                ++aside;
                std::ifstream in(e.path());
                std::string kept((std::istreambuf_iterator<char>(in)), {});
                // The file set aside must hold the original bytes, so whatever was in it can still
                // be recovered by hand.
                EXPECT_EQ(kept, content);
            }
        EXPECT_EQ(aside, 1) << content.substr(0, 20);
        // Once the bad file is out of the way, the store can save under the normal name again.
        s.SetInt("fresh", 1);
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(PreferenceStore(dir.File()).GetInt("fresh"), 1);
    }
}

TEST(PreferenceStore, UnsavedValuesAreSavedOnPauseAndOnExit) {
    TempDir dir;
    {
        backend::HeadlessDriver d({.dataDir = dir.path.string()});
        d.Prefs().SetInt("a", 1);
        d.Backend().Push(LifecycleEvent::Paused);
        d.Step();
        // The driver is still running here, so a second store that finds the value proves that the
        // pause wrote it to disk.
        EXPECT_EQ(PreferenceStore(dir.File()).GetInt("a"), 1);
        // Nothing saves this value explicitly. It reaches the file when the driver is destroyed at
        // the end of the scope.
        d.Prefs().SetInt("b", 2);
    }
    EXPECT_EQ(PreferenceStore(dir.File()).GetInt("b"), 2);
}

// A child saves in a loop and is killed at random moments; the file that
// remains must always parse and hold one complete generation of values.
TEST(PreferenceStore, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    TempDir dir;
    // A fixed seed repeats the same delays in each run, though the point each kill hits still
    // depends on the machine.
    std::mt19937 rng(12345);
    int generationsSeen = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetEcho(false);
            PreferenceStore s(dir.File());
            // The child carries on from the generation that the last round left behind, so the
            // number keeps growing over the rounds.
            int gen = s.GetInt("generation", 0);
            for (;;) {
                ++gen;
                // Every key carries the generation, so a mix of two saves would show.
                for (int k = 0; k < 20; ++k)
                    s.SetInt("k" + std::to_string(k), gen);
                // The length runs between 200 and 249 with the generation, so the file's size
                // changes from save to save and a leftover tail would break the JSON.
                s.SetString("text", std::string(200 + gen % 50, 'x'));
                s.SetInt("generation", gen);
                s.Save();
            }
        }
        // Every tenth child gets long enough for whole saves even in a slow
        // sanitizer build on a busy machine; the others die at random moments.
        ::usleep(std::uniform_int_distribution<int>(200, 3000)(rng) + (round % 10 == 9 ? 50000 : 0));
        ::kill(pid, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is read, and leaves no dead
        // processes behind after 200 rounds.
        int status = 0;
        ::waitpid(pid, &status, 0);

        LogCapture logs;
        PreferenceStore s(dir.File());
        ASSERT_FALSE(logs.Contains("could not be read")) << "round " << round;
        // If the child died before its first whole save there is no file. The generation and all
        // the keys then default to 0, which still agrees.
        int gen = s.GetInt("generation", 0);
        for (int k = 0; k < 20; ++k)
            ASSERT_EQ(s.GetInt("k" + std::to_string(k), 0), gen) << "round " << round;
        if (gen > 0)
            ++generationsSeen;
    }
    // Without this check the test would pass even if no child ever finished a save.
    EXPECT_GT(generationsSeen, 0);
}

namespace {
// Counts the files set aside, whatever their original name. Each comparison adds 0 or 1.
int AsideFiles(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir))
        n += e.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
}

// Reads the raw bytes without going through the store, so a test can compare a file exactly.
std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

TEST(PreferenceStore, AnEntryThatDoesNotFitItsTypeIsDroppedAndTheRestKept) {
    // Values that a careless conversion would let in: 4294967297 is 2^32 + 1 and would wrap to 1,
    // -2147483649 is one below the smallest int, and 1e39 is beyond a float. The others have a
    // wrong, unknown or missing type, no value, or are no entry at all.
    const char* bad[] = {
        R"({"type":"int","value":"x"})",
        R"({"type":"int","value":4294967297})",
        R"({"type":"int","value":-2147483649})",
        R"({"type":"int","value":1e300})",
        R"({"type":"int","value":2.5})",
        R"({"type":"float","value":1e39})",
        R"({"type":"float","value":null})",
        R"({"type":"float","value":"1.5"})",
        R"({"type":"string","value":7})",
        R"({"type":"date","value":"2020"})",
        R"({"type":"int"})",
        R"({"value":3})",
        R"(5)",
        R"([[[[[["deep"]]]]]])",
    };
    for (const char* entry : bad) {
        TempDir dir;
        {
            // The bad entry sits between two good ones, so both what comes before it and what
            // comes after it must survive.
            std::ofstream(dir.File()) << R"({"keep":{"type":"int","value":5},"bad":)" << entry
                                      << R"(,"name":{"type":"string","value":"Ana"}})";
        }
        LogCapture logs;
        PreferenceStore s(dir.File());
        EXPECT_EQ(logs.Count("Preference 'bad'"), 1) << entry;
        EXPECT_FALSE(s.HasKey("bad")) << entry;
        EXPECT_EQ(s.GetInt("keep"), 5) << entry;
        EXPECT_EQ(s.GetString("name"), "Ana") << entry;
        // The file as a whole is readable JSON, so it is not set aside for the sake of one entry.
        EXPECT_EQ(AsideFiles(dir.path), 0) << entry;
        s.SetInt("more", 1);
        ASSERT_TRUE(s.Save());
        // Loading once more shows that the save wrote the kept entries along with the new one.
        PreferenceStore again(dir.File());
        EXPECT_EQ(again.GetInt("keep"), 5) << entry;
        EXPECT_EQ(again.GetInt("more"), 1) << entry;
    }
}

TEST(PreferenceStore, NumbersAtTheEdgesOfTheirTypesAreKept) {
    TempDir dir;
    {
        // A whole number written as 3.0 still counts as an int, and an integer such as 12 is
        // accepted for a float. Only the value matters, not how it is spelled.
        std::ofstream(dir.File()) << R"({"max":{"type":"int","value":2147483647},)"
                                  << R"("min":{"type":"int","value":-2147483648},)"
                                  << R"("whole":{"type":"int","value":3.0},)"
                                  << R"("big":{"type":"float","value":3.4e38},)"
                                  << R"("count":{"type":"float","value":12}})";
    }
    LogCapture logs;
    PreferenceStore s(dir.File());
    EXPECT_EQ(s.GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would
    // apply to a wider type.
    EXPECT_EQ(s.GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(s.GetInt("whole"), 3);
    EXPECT_FLOAT_EQ(s.GetFloat("big"), 3.4e38f);
    EXPECT_FLOAT_EQ(s.GetFloat("count"), 12.0f);
    EXPECT_EQ(logs.Count("Preference"), 0);
}

TEST(PreferenceStore, ANonFiniteFloatIsRefusedAndTheFileStaysReadable) {
    TempDir dir;
    {
        PreferenceStore s(dir.File());
        s.SetFloat("volume", 0.5f);
        LogCapture logs;
        // JSON has no way to write infinity or NaN, so such a value must be stopped when it is
        // set, before it can spoil the file. Each refusal logs a line and keeps the earlier 0.5.
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), static_cast<float>(1e39)})
            s.SetFloat("volume", bad);
        EXPECT_EQ(logs.Count("Preference 'volume' is not set"), 4);
        EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.5f);
        s.SetInt("zvuk", 1);
        ASSERT_TRUE(s.Save());
    }
    LogCapture logs;
    PreferenceStore s(dir.File());
    EXPECT_FALSE(logs.Contains("could not be read"));
    EXPECT_FLOAT_EQ(s.GetFloat("volume"), 0.5f);
    EXPECT_EQ(s.GetInt("zvuk"), 1);
}

// Root reads any file, so the store runs in a child that gives up root first.
TEST(PreferenceStore, AnUnreadableFileIsNeverWrittenOver) {
    TempDir dir;
    const std::string original = R"({"Paljenje":{"type":"int","value":41}})";
    { std::ofstream(dir.File()) << original; }
    ASSERT_EQ(::chmod(dir.File().c_str(), 0), 0);
    const uid_t nobody = 65534;
    if (::geteuid() == 0) {
        // The child must own the folder, so that it could create and rename files there. A file
        // left untouched is then the store's own decision and not the folder's permissions.
        ASSERT_EQ(::chown(dir.path.c_str(), nobody, nobody), 0);
    }
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // Checks in the child cannot reach the parent's test results, so it counts its failures and
    // hands the number back as its exit status.
    if (pid == 0) {
        Log::SetEcho(false);
        // The group goes first, because a process that has given up root may no longer change it.
        // Status 10 lies above the four failures that can be counted below, so it marks a failed
        // setup.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(10);
        LogCapture logs;
        PreferenceStore s(dir.File());
        int failures = 0;
        failures += logs.Count("could not be read (Permission denied); running on defaults") != 1;
        failures += !s.KeepsFileAsItIs() || s.HasKey("Paljenje");
        // Setting a value is still allowed, but it stays in memory because the saves that follow
        // are refused.
        s.SetInt("Paljenje", 1);
        // When the first save is refused the second one runs as well, and the next check expects
        // the two refusals to log only one line.
        failures += s.Save() || s.Save();
        failures += logs.Count("Preferences are not saved") != 1;
        ::_exit(failures);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed has no exit status to read, so this comes before the comparison.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::chmod(dir.File().c_str(), 0600);
    // The exact bytes are compared, since even a rewrite with the same values would break the
    // promise.
    EXPECT_EQ(Contents(dir.File()), original);
    EXPECT_EQ(AsideFiles(dir.path), 0);
}

// Two processes start the game over and over on one data folder: every save
// succeeds, each copy's own counter counts every one of its launches, and no
// temporary file is left behind.
TEST(PreferenceStore, TwoProcessesSavingIntoOneFolderLoseNothing) {
    TempDir dir;
    constexpr int kLaunches = 150;
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetEcho(false);
            int failures = 0;
            // Only one process ever raises this counter, so a count that ends too low means the
            // other process wrote over it with older values.
            const std::string own = "launches" + std::to_string(copy);
            for (int i = 0; i < kLaunches; ++i) {
                // A new store for each round stands for a new launch: load, add one, save.
                PreferenceStore s(dir.File());
                s.SetInt(own, s.GetInt(own, 0) + 1);
                s.SetString("text" + std::to_string(copy), std::string(300, 'a' + copy));
                // Both processes write this key, so its final value depends on timing and is not
                // checked.
                s.SetInt("last", copy);
                failures += !s.Save();
            }
            ::_exit(std::min(failures, 100));
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        // The status is the child's number of failed saves, capped at 100 so that it fits an exit
        // status.
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves";
    }
    LogCapture logs;
    PreferenceStore s(dir.File());
    EXPECT_EQ(s.GetInt("launches0"), kLaunches);
    EXPECT_EQ(s.GetInt("launches1"), kLaunches);
    EXPECT_EQ(s.GetString("text1"), std::string(300, 'b'));
    EXPECT_EQ(logs.Count("Preference"), 0);
    for (auto& e : fs::directory_iterator(dir.path)) {
        EXPECT_EQ(e.path().filename(), "prefs.json");
    }
}

TEST(PreferenceStore, ASaveTakesInWhatAnotherCopySavedAndKeepsItsOwnDeletions) {
    TempDir dir;
    // Both stores load before any file exists, so neither knows of the other's keys until a save
    // brings them in.
    PreferenceStore first(dir.File());
    PreferenceStore second(dir.File());
    first.SetInt("a", 1);
    first.SetInt("gone", 1);
    ASSERT_TRUE(first.Save());
    second.SetInt("b", 2);
    ASSERT_TRUE(second.Save());
    // The save also updated the second store in memory, not just the file.
    EXPECT_EQ(second.GetInt("a"), 1);
    // The file still holds this key when the first store saves again, so the deletion must be
    // remembered or the merge would bring the key back.
    first.DeleteKey("gone");
    first.SetInt("a", 3);
    ASSERT_TRUE(first.Save());
    PreferenceStore s(dir.File());
    EXPECT_EQ(s.GetInt("a"), 3);
    EXPECT_EQ(s.GetInt("b"), 2);
    EXPECT_FALSE(s.HasKey("gone"));
    // Clearing everything must also hold for keys that are only in the file: the save may not take
    // "a" and "b" back in, which leaves one entry.
    second.DeleteAll();
    second.SetInt("only", 1);
    ASSERT_TRUE(second.Save());
    PreferenceStore cleared(dir.File());
    EXPECT_EQ(cleared.Values().size(), 1u);
}

TEST(PreferenceStore, TheChangeCountMovesOnEveryChangeAndOnNoRead) {
    TempDir dir;
    PreferenceStore s(dir.File());
    // Declared outside the cases because it becomes the current store in one of them and has to
    // outlive that step.
    PreferenceStore other;
    s.SetInt("age", 19);
    ASSERT_TRUE(s.Save());
    struct Case {
        const char* what;
        std::function<void()> step;
        bool moves;
    };
    // The cases run in order on the same store and build on each other: "f" must be set before the
    // refused set and the delete, and the earlier changes are what the plain save writes.
    const Case cases[] = {
        {"a read",
         [&] {
             EXPECT_EQ(s.GetInt("age"), 19);
             EXPECT_TRUE(s.HasKey("age"));
         },
         false},
        {"a set to the same value", [&] { s.SetInt("age", 19); }, true},
        {"a set float", [&] { s.SetFloat("f", 1.5f); }, true},
        {"a refused float", [&] { s.SetFloat("f", std::numeric_limits<float>::infinity()); }, false},
        {"a delete", [&] { s.DeleteKey("f"); }, true},
        {"a delete of a missing key", [&] { s.DeleteKey("never"); }, false},
        {"a save of this copy's own changes", [&] { ASSERT_TRUE(s.Save()); }, false},
        {"a save that takes in another copy's keys",
         [&] {
             PreferenceStore copy(dir.File());
             copy.SetInt("fromTheOtherCopy", 1);
             ASSERT_TRUE(copy.Save());
             s.SetString("mine", "x");
             // Loading and changing the other copy has already moved the count, so it is taken
             // again here to show that the merging save moves it by itself.
             std::uint64_t before = PreferenceStore::Changes();
             ASSERT_TRUE(s.Save());
             EXPECT_NE(PreferenceStore::Changes(), before);
             EXPECT_EQ(s.GetInt("fromTheOtherCopy"), 1);
         },
         true},
        {"everything deleted", [&] { s.DeleteAll(); }, true},
        {"another store made current", [&] { PreferenceStore::SetCurrent(&other); }, true},
        {"a store loaded", [&] { PreferenceStore loaded(dir.File()); }, true},
    };
    for (const Case& c : cases) {
        std::uint64_t before = PreferenceStore::Changes();
        c.step();
        // Checks only whether the count moved and not by how much, since one step may move it
        // several times.
        EXPECT_EQ(PreferenceStore::Changes() != before, c.moves) << c.what;
    }
    // The current store is a local of this test, so the pointer is cleared before that store is
    // destroyed.
    PreferenceStore::SetCurrent(nullptr);
}
