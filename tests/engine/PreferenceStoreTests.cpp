// The preference store: typed values, wrong types, a corrupt file kept aside,
// saving on pause and exit, and a save that survives being killed at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "backend/headless/HeadlessDriver.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Exercises the preference store, mostly against real files in a temporary folder. Where the disk
// matters, one store writes and a fresh one on the same path reads, so the values seen came from
// the file and not from memory. The folder is deleted with its contents when the object goes. The
// last test forks a child that saves until it is killed, then checks what is left.
struct TempDir {
    fs::path path;
    TempDir() {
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
        PreferenceStore s(dir.File());
        s.SetInt("zvuk", 1);
        s.SetFloat("f", 2.5f);
        s.SetString("jezik", "Srpski \xc4\x8d");
        // Two keys that differ only in the case of one letter must stay separate.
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
    PreferenceStore s;
    s.SetString("tezina", "hard");
    // A value of the wrong type isn't converted: the caller's default comes back, as for a missing
    // key.
    EXPECT_EQ(s.GetInt("tezina", 1), 1);
    EXPECT_FLOAT_EQ(s.GetFloat("tezina", 0.5f), 0.5f);
    s.SetInt("jezik", 4);
    EXPECT_EQ(s.GetString("jezik", "Engleski"), "Engleski");
    EXPECT_TRUE(logs.Contains("Preference 'tezina' is not an integer"));
    EXPECT_TRUE(logs.Contains("Preference 'jezik' is not a string"));
}

TEST(PreferenceStore, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // In order: broken syntax, valid JSON that isn't an object, an entry whose value doesn't match
    // its stated type, and an empty file.
    for (const char* content : {"{not json", "[1,2,3]", "{\"k\":{\"type\":\"int\",\"value\":\"x\"}}", ""}) {
        TempDir dir;
        { std::ofstream(dir.File()) << content; }
        LogCapture logs;
        PreferenceStore s(dir.File());
        EXPECT_TRUE(s.Values().empty()) << content;
        EXPECT_TRUE(logs.Contains("could not be read")) << content;
        int aside = 0;
        for (auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename().string().find("prefs.json.corrupt-") == 0) {
                ++aside;
                std::ifstream in(e.path());
                std::string kept((std::istreambuf_iterator<char>(in)), {});
                EXPECT_EQ(kept, content);
            }
        EXPECT_EQ(aside, 1) << content;
        // The path stays usable: a new value is saved there and a fresh store reads it back.
        s.SetInt("fresh", 1);
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(PreferenceStore(dir.File()).GetInt("fresh"), 1);
    }
}

TEST(PreferenceStore, UnsavedValuesAreSavedOnPauseAndOnExit) {
    TempDir dir;
    {
        backend::HeadlessDriver d({.dataDir = dir.path.string()});
        // Nothing here calls Save: the pause writes a, and destroying the driver at the end of the
        // block writes b.
        d.Prefs().SetInt("a", 1);
        d.Engine().SetApplicationPaused(true);
        EXPECT_EQ(PreferenceStore(dir.File()).GetInt("a"), 1);
        d.Prefs().SetInt("b", 2);
    }
    EXPECT_EQ(PreferenceStore(dir.File()).GetInt("b"), 2);
}

// A child saves in a loop and is killed at random moments; the file that
// remains must always parse and hold one complete generation of values.
TEST(PreferenceStore, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    TempDir dir;
    std::mt19937 rng(12345);
    // Counts rounds that found a finished save; at zero, the checks would only have compared
    // defaults.
    int generationsSeen = 0;
    for (int round = 0; round < 200; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child stays in this block until it is killed, so only the parent goes on with the
        // test. It continues from the generation the file holds.
        if (pid == 0) {
            Log::SetEcho(false);
            PreferenceStore s(dir.File());
            int gen = s.GetInt("generation", 0);
            for (;;) {
                ++gen;
                // Every key carries the generation, so a mix of two saves would show.
                for (int k = 0; k < 20; ++k)
                    s.SetInt("k" + std::to_string(k), gen);
                // The length runs from 200 to 249 and drops back at every fiftieth generation, so
                // the tail of a longer, older text could show up in a bad save.
                s.SetString("text", std::string(200 + gen % 50, 'x'));
                s.SetInt("generation", gen);
                s.Save();
            }
        }
        ::usleep(std::uniform_int_distribution<int>(200, 3000)(rng));
        ::kill(pid, SIGKILL);
        // The wait ends once the child is gone, so nothing writes to the file while it is checked.
        int status = 0;
        ::waitpid(pid, &status, 0);

        LogCapture logs;
        PreferenceStore s(dir.File());
        ASSERT_FALSE(logs.Contains("could not be read")) << "round " << round;
        // If no save has finished yet, the generation and the keys all default to 0 and still
        // agree.
        int gen = s.GetInt("generation", 0);
        for (int k = 0; k < 20; ++k)
            ASSERT_EQ(s.GetInt("k" + std::to_string(k), 0), gen) << "round " << round;
        if (gen > 0)
            ++generationsSeen;
    }
    EXPECT_GT(generationsSeen, 0);
}
