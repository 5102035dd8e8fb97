// An installed game finds its files from its own place: <prefix>/bin/faceoff
// reads <prefix>/share/faceoff wherever the prefix is, and says in one line
// which folder it could not read.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameFiles.h"

namespace {

namespace fs = std::filesystem;

class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = (fs::temp_directory_path() / "faceoff-prefix-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        prefix = folder;
        fs::create_directories(prefix / "bin");
        // A hard link keeps the binary's own name outside the build tree; a copy where it cannot.
        std::error_code ec;
        fs::create_hard_link(FACEOFF_BINARY, prefix / "bin" / "faceoff", ec);
        if (ec)
            fs::copy_file(FACEOFF_BINARY, prefix / "bin" / "faceoff");
        fs::create_directories(prefix / "data");
        std::ofstream(prefix / "data" / "settings.json")
            << R"({"currency": {"ratesEndpoint": ""}, "firebase": {"analytics": {"measurementUrl": ""}}})";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(prefix, ec);
    }
    /// Runs the installed game headless; its exit status, and what it wrote to stderr.
    int Run(const std::string& args, std::string& errors) {
        fs::path log = prefix / "stderr.txt";
        std::string command = (prefix / "bin" / "faceoff").string() + " --headless --frames 10 --data-dir " +
                              (prefix / "data").string() + " " + args + " 2>" + log.string() + " >/dev/null";
        int status = std::system(command.c_str());
        std::ifstream in(log);
        errors.assign(std::istreambuf_iterator<char>(in), {});
        return WEXITSTATUS(status);
    }
    void InstallFiles() {
        fs::path share = prefix / "share" / "faceoff";
        fs::create_directories(share);
        fs::create_directory_symlink(fs::path(FACEOFF_SOURCE_DIR) / "assets", share / "assets");
        fs::create_directory_symlink(fs::path(FACEOFF_BINARY).parent_path() / "generated",
                                     share / "generated");
    }
    fs::path prefix;
};

TEST_F(InstalledGame, WithoutItsFilesItNamesTheFolderInOneLineAndExitsWithOne) {
    std::string errors;
    EXPECT_EQ(Run("--game race", errors), 1);
    std::string folder = (fs::weakly_canonical(prefix) / "share" / "faceoff").string();
    EXPECT_NE(errors.find(folder), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one line: " << errors;
}

TEST_F(InstalledGame, ItReadsTheFilesBesideItsOwnPrefix) {
    InstallFiles();
    std::string errors;
    EXPECT_EQ(Run("--game tictactoe", errors), 0) << errors;
    EXPECT_EQ(errors.find("not found"), std::string::npos) << "a picture or text was missing: " << errors;
    EXPECT_EQ(app::InstalledFilesFolder(prefix / "bin" / "faceoff"),
              fs::weakly_canonical(prefix) / "share" / "faceoff");
}

}  // namespace
