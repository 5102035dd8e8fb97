// The desktop stand-ins: only web addresses open, and a kept picture is
// copied into the pictures folder without replacing an earlier one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/DesktopPlatform.h"

// Two desktop helpers are checked directly, without an engine. IsOpenableUrl has to accept http
// and https and turn down other schemes; KeepPicture has to copy a file into a folder that does
// not exist yet, and pick a new name when the first is taken.
TEST(DesktopPlatform, OnlyWebAddressesAreOpened) {
    EXPECT_TRUE(app::IsOpenableUrl("https://example.com/privacy"));
    EXPECT_TRUE(app::IsOpenableUrl("http://example.com"));
    EXPECT_FALSE(app::IsOpenableUrl("file:///etc/passwd"));
    EXPECT_FALSE(app::IsOpenableUrl("javascript:alert(1)"));
    // The scheme is a good one here, so a check of the prefix alone would let this pass; the line
    // break must be noticed too.
    EXPECT_FALSE(app::IsOpenableUrl("https://example.com/\nrm -rf"));
}

TEST(DesktopPlatform, KeptPicturesAreCopiedAndNeverReplaced) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() /
                    ("faceoff-pictures-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The folder name can repeat between runs, and a leftover TicTacToe0.png would push the first
    // copy to "-1".
    fs::remove_all(root);
    fs::create_directories(root / "data");
    fs::path source = root / "data" / "TicTacToe0.png";
    std::ofstream(source, std::ios::binary) << "first";
    EXPECT_TRUE(app::KeepPicture(source.string(), root / "pictures"));
    std::ofstream(source, std::ios::binary) << "second";
    EXPECT_TRUE(app::KeepPicture(source.string(), root / "pictures"));
    EXPECT_TRUE(fs::exists(root / "pictures" / "TicTacToe0.png"));
    EXPECT_TRUE(fs::exists(root / "pictures" / "TicTacToe0-1.png"));
    std::ifstream first(root / "pictures" / "TicTacToe0.png");
    std::string text;
    first >> text;
    EXPECT_EQ(text, "first");
    // A source that does not exist is reported as false.
    EXPECT_FALSE(app::KeepPicture((root / "data" / "missing.png").string(), root / "pictures"));
    fs::remove_all(root);
}
