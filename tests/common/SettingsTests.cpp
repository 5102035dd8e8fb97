// Deployment settings from outside files: a settings.json in the data folder that
// is nested too deeply, too large or unreadable is skipped with one log line and
// the built-in values stay.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/Settings.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace {
// Loads settings from a throwaway data folder and checks what reaches the static settings that the
// tests share. A test creates the folder, writes one settings.json and then calls Load, so the
// file must be complete by then. A rejected file has to leave exactly the values that a load
// without a folder gives, while an accepted one is merged over them. The folder's name joins the
// process id and a random number to keep runs apart, and the destructor deletes it.
struct DataDir {
    fs::path path = fs::temp_directory_path() / ("faceoff-settings-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(std::random_device{}()));
    DataDir() { fs::create_directories(path); }
    ~DataDir() { fs::remove_all(path); }
    void Write(const std::string& text) const {
        std::ofstream(path / "settings.json", std::ios::binary) << text;
    }
};

// Two levels give {"a":{"a":1}}. Loops rather than recursion let it build 100000 levels without
// using up the stack.
std::string DeepObject(int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i)
        s += "{\"a\":";
    s += "1";
    for (int i = 0; i < levels; ++i)
        s += "}";
    return s;
}
}  // namespace

TEST(Settings, AnOverrideInTheDataFolderReplacesSingleValues) {
    DataDir dir;
    common::Settings::Load("", "");
    std::string storePage = common::Settings::GetString("store.storePageUrl");
    // With an empty value here, the last comparison would pass even if the merge had lost the key.
    ASSERT_FALSE(storePage.empty());
    dir.Write(R"({"store": {"privacyPolicyUrl": "https://example.org/p"}})");
    common::Settings::Load(dir.path.string(), "");
    EXPECT_EQ(common::Settings::GetString("store.privacyPolicyUrl"), "https://example.org/p");
    EXPECT_EQ(common::Settings::GetString("store.storePageUrl"), storePage);
}

TEST(Settings, AHostileFileInTheDataFolderIsSkippedWithOneLogLine) {
    struct Case {
        const char* name;
        std::string text;
        const char* log;
    };
    const Case cases[] = {
        {"deep object", DeepObject(100000), "nested deeper than 64 levels"},
        {"deep array", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 64 levels"},
        {"deep inside a key", "{\"x\":" + DeepObject(65) + "}", "nested deeper than 64 levels"},
        {"too large", "{\"x\":\"" + std::string(17u << 20, 'a') + "\"}", "could not be read"},
        {"not an object", "[1]", "not a JSON object"},
    };
    common::Settings::Load("", "");
    // A copy, so the loads below can't change what they are compared with.
    const nlohmann::json builtIn = common::Settings::All();
    ASSERT_FALSE(builtIn.empty());
    for (const auto& c : cases) {
        DataDir dir;
        dir.Write(c.text);
        engine::LogCapture logs;
        common::Settings::Load(dir.path.string(), "");
        EXPECT_EQ(logs.Count(c.log), 1) << c.name;
        EXPECT_EQ(common::Settings::All(), builtIn) << c.name;
    }
}

TEST(Settings, ADeepButAllowedFileStillMerges) {
    DataDir dir;
    // The outer object adds one level to the 62, making 63, just inside the limit of 64; the
    // rejected object inside a key has 66.
    dir.Write("{\"x\":" + DeepObject(62) + "}");
    engine::LogCapture logs;
    common::Settings::Load(dir.path.string(), "");
    EXPECT_EQ(logs.Count("Settings file"), 0);
    EXPECT_TRUE(common::Settings::Find("x.a.a.a"));
}
