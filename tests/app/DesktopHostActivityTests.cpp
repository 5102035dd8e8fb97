// The Android side on the desktop: a saved picture lands in the user's
// pictures folder (the XDG one, else ~/Pictures) and never replaces a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/DesktopHostActivity.h"

namespace {

namespace fs = std::filesystem;

class DesktopHostActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("faceoff-host-" + std::to_string(::getpid()));
        fs::remove_all(home);
        fs::create_directories(home / "data");
        Keep("HOME", oldHome);
        Keep("XDG_CONFIG_HOME", oldConfig);
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        picture = (home / "data" / "Photo0.png").string();
        std::ofstream(picture) << "first";
    }
    void TearDown() override {
        Restore("HOME", oldHome);
        Restore("XDG_CONFIG_HOME", oldConfig);
        fs::remove_all(home);
    }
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
    std::optional<std::string> oldHome, oldConfig;
};

TEST_F(DesktopHostActivityTest, SavedPicturesGoToPicturesUnderFreshNames) {
    EXPECT_EQ(app::PicturesFolder(), (home / "Pictures").string());
    std::string first = app::DesktopHostCall("SaveToSD", {picture});
    EXPECT_EQ(first, (home / "Pictures" / "Photo0.png").string());
    std::ofstream(picture) << "second";
    std::string second = app::DesktopHostCall("SaveToSD", {picture});
    EXPECT_EQ(second, (home / "Pictures" / "Photo0 (1).png").string());
    EXPECT_EQ(Read(first), "first");
    EXPECT_EQ(Read(second), "second");
}

TEST_F(DesktopHostActivityTest, TheXdgPicturesFolderWinsWhenItIsAbsolute) {
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                       << "XDG_PICTURES_DIR=\"$HOME/Slike\"\n";
    EXPECT_EQ(app::PicturesFolder(), (home / "Slike").string());
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"relative/elsewhere\"\n";
    EXPECT_EQ(app::PicturesFolder(), (home / "Pictures").string());
}

TEST_F(DesktopHostActivityTest, MissingPicturesAndOtherMethodsChangeNothing) {
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {(home / "data" / "none.png").string()}), "");
    EXPECT_EQ(app::DesktopHostCall("SaveToSD", {}), "");
    EXPECT_EQ(app::DesktopHostCall("wallpaper", {picture}), "");
    EXPECT_FALSE(fs::exists(home / "Pictures"));
}

}  // namespace
