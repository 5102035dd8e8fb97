/*
 * Connects the engine to the desktop: InstallDesktopPlatform sends activity calls to
 * DesktopHostCall and web addresses to xdg-open. For a kept picture, the activity code asks
 * PicturesFolder for the target, lets KeepPicture copy the file there and passes the copy's folder
 * through FolderForPlayer for the player to read. An address has to pass IsOpenableUrl before a
 * process is started for it.
 */
#include "app/DesktopPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "app/DesktopHostActivity.h"
#include "engine/platform/Log.h"

// POSIX leaves this declaration to the program; it stands outside the namespace so that it names
// the C library's variable.
extern char** environ;

namespace app {

bool IsOpenableUrl(const std::string& url) {
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme)
        return false;
    // Bytes are read as unsigned so that UTF-8 bytes from 0x80 up pass; as signed chars they would
    // be negative and count as below 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::filesystem::path PicturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg)
        return std::filesystem::path(xdg) / "Face-Off Math";
    if (std::string user = XdgUserPicturesDir(); !user.empty())
        return std::filesystem::path(user) / "Face-Off Math";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "Pictures" / "Face-Off Math";
}

std::optional<std::filesystem::path> KeepPicture(const std::string& source,
                                                 const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path from(source);
    if (!std::filesystem::is_regular_file(from, ec)) {
        engine::Log::Warning("SaveToSD: there is no picture at " + source);
        return std::nullopt;
    }
    std::filesystem::create_directories(folder, ec);
    // When photo.png and photo-1.png are there already, the copy becomes photo-2.png.
    std::filesystem::path to = folder / from.filename();
    // Never over an earlier picture: the copy gets the next free number.
    for (int n = 1; std::filesystem::exists(to, ec) && n < 100000; ++n)
        to = folder / (from.stem().string() + "-" + std::to_string(n) + from.extension().string());
    // With copy_options::none an existing target is an error, so a name taken since the search is
    // reported and not overwritten. A folder that could not be created also shows up as an error
    // here.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::none, ec);
    if (ec) {
        engine::Log::Warning("SaveToSD: could not copy the picture to " + to.string() + ": " + ec.message());
        return std::nullopt;
    }
    engine::Log::Info("SaveToSD: the picture is in " + to.string());
    return to;
}

std::string FolderForPlayer(const std::filesystem::path& folder) {
    std::string shown = folder.lexically_normal().string();
    while (shown.size() > 1 && shown.back() == '/')
        shown.pop_back();
    const char* home = std::getenv("HOME");
    std::string prefix = home && *home ? std::filesystem::path(home).lexically_normal().string() : "";
    while (prefix.size() > 1 && prefix.back() == '/')
        prefix.pop_back();
    // The prefix must end at a slash or at the end of the path: with the home /home/user,
    // /home/user/Pictures becomes ~/Pictures, while /home/user2 stays whole. A home of "/"
    // shortens nothing.
    if (prefix.size() > 1 && shown.rfind(prefix, 0) == 0 &&
        (shown.size() == prefix.size() || shown[prefix.size()] == '/'))
        return "~" + shown.substr(prefix.size());
    return shown;
}

void InstallDesktopPlatform(engine::Engine& engine) {
    // The Android activity keeps shared pictures in the gallery; here they go to the pictures folder.
    engine::HostActivity::SetHandler(DesktopHostCall);
    engine.SetOpenUrlHandler([](const std::string& url) {
        if (!IsOpenableUrl(url)) {
            engine::Log::Warning("OpenURL refused an address that is not http or https: " + url);
            return;
        }
        engine::Log::Info("OpenURL " + url);
        // The address is one argument of xdg-open, never a shell command line.
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
            engine::Log::Warning("OpenURL: xdg-open is not available");
    });
}

}  // namespace app
