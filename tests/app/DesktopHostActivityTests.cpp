// The Android side on the desktop: a saved picture lands in the user's
// pictures folder (the XDG user one, else ~/Pictures); the other methods are logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/DesktopHostActivity.h"
#include "app/DesktopPlatform.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Runs each test against a throwaway home folder, so saving a picture never touches the real one.
// SetUp stores the three environment variables the tests change, points HOME at the temporary
// folder and writes a small source picture; TearDown puts the variables back before deleting the
// folder. The tests then call the app functions directly and check both the returned text and the
// files on disk.
class DesktopHostActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; the removal below clears
        // what a run with the same id may have left behind.
        home = fs::temp_directory_path() / ("faceoff-host-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "data");
        // The old values must be stored before the setenv and unsetenv calls below replace them.
        Keep("HOME", oldHome);
        Keep("XDG_CONFIG_HOME", oldConfig);
        Keep("XDG_PICTURES_DIR", oldPictures);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        picture = (home / "data" / "Photo0.png").string();
        std::ofstream(picture) << "first";
    }
    void TearDown() override {
        Restore("HOME", oldHome);
        Restore("XDG_CONFIG_HOME", oldConfig);
        Restore("XDG_PICTURES_DIR", oldPictures);
        fs::remove_all(home);
    }
    // An unset variable leaves the optional empty, which Restore turns back into unset rather than
    // into an empty string.
    static void Keep(const char* name, std::optional<std::string>& into) {
        if (const char* v = std::getenv(name))
            into = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path home;
    std::string picture;
    std::optional<std::string> oldHome, oldConfig, oldPictures;
};

TEST_F(DesktopHostActivityTest, SavedPicturesGoToPicturesUnderFreshNames) {
    unsetenv("XDG_PICTURES_DIR");
    fs::path folder = home / "Pictures" / "Face-Off Math";
    EXPECT_EQ(app::PicturesFolder(), folder);
    // The answer says where the picture went, the home folder as "~", for the game to show.
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {picture}), "~/Pictures/Face-Off Math");
    // Reopening truncates the source, so the second save has the same file name but new content:
    // the first copy must survive and the second becomes Photo0-1.png.
    std::ofstream(picture) << "second";
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {picture}), "~/Pictures/Face-Off Math");
    EXPECT_EQ(Read(folder / "Photo0.png"), "first");
    EXPECT_EQ(Read(folder / "Photo0-1.png"), "second");
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {(home / "no-such.png").string()}), "") << "nothing kept";
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {}), "");
}

TEST_F(DesktopHostActivityTest, FoldersAreShownWithTheHomeFolderAsATilde) {
    struct Case {
        fs::path folder;
        std::string shown;
    };
    // The "-other" folder begins with the same characters as the home folder but is not inside it,
    // so it must keep its full path.
    for (const Case& c :
         {Case{home / "Pictures" / "Face-Off Math", "~/Pictures/Face-Off Math"}, Case{home, "~"},
          Case{home.string() + "-other/Pictures", home.string() + "-other/Pictures"},
          Case{"/srv/pictures/", "/srv/pictures"}})
        EXPECT_EQ(app::FolderForPlayer(c.folder), c.shown) << c.folder;
}

TEST_F(DesktopHostActivityTest, TheXdgUserPicturesFolderCountsWhenItIsAbsolute) {
    unsetenv("XDG_PICTURES_DIR");
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       << "XDG_PICTURES_DIR=\"$HOME/Slike\"\n";
    EXPECT_EQ(app::PicturesFolder(), home / "Slike" / "Face-Off Math");
    // This replaces the whole file, leaving only a relative path, which is ignored in favour of
    // Pictures under the home folder.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"relative/elsewhere\"\n";
    EXPECT_EQ(app::PicturesFolder(), home / "Pictures" / "Face-Off Math");
}

TEST_F(DesktopHostActivityTest, OtherMethodsAreOnlyLogged) {
    unsetenv("XDG_PICTURES_DIR");
    engine::LogCapture logs;
    EXPECT_EQ(app::DesktopHostCall("wallpaper", {picture}), "");
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {}), "");
    EXPECT_TRUE(logs.Contains("wallpaper has nothing to do on the desktop"));
    // The home folder starts without Pictures, so its absence shows that neither call created it.
    EXPECT_FALSE(fs::exists(home / "Pictures"));
}

}  // namespace
