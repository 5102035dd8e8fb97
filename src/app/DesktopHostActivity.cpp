#include "app/DesktopHostActivity.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxUserDirsBytes = 64 * 1024;
constexpr int kMaxNameTries = 1000;

/// The XDG_PICTURES_DIR line of user-dirs.dirs, with $HOME expanded; empty when absent.
std::string XdgPictures(const std::string& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path file = (config && *config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kMaxUserDirsBytes)
        return "";
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        // Only an absolute folder is taken; anything else falls back to ~/Pictures.
        return !value.empty() && value[0] == '/' ? value : "";
    }
    return "";
}

}  // namespace

std::string PicturesFolder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return "";
    std::string xdg = XdgPictures(home);
    return xdg.empty() ? (fs::path(home) / "Pictures").string() : xdg;
}

std::string CopyWithoutOverwriting(const std::string& source, const std::string& folder) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) {
        engine::Log::Warning("SaveToSD: no picture at " + source);
        return "";
    }
    fs::create_directories(folder, ec);
    fs::path src(source);
    std::string stem = src.stem().string(), ext = src.extension().string();
    for (int i = 0; i < kMaxNameTries; ++i) {
        fs::path target =
            fs::path(folder) / (i == 0 ? stem + ext : stem + " (" + std::to_string(i) + ")" + ext);
        // copy_file without overwrite options refuses an existing target.
        if (fs::copy_file(src, target, fs::copy_options::none, ec))
            return target.string();
        if (ec != std::errc::file_exists && !fs::exists(target)) {
            engine::Log::Warning("SaveToSD: cannot write " + target.string() + ": " + ec.message());
            return "";
        }
    }
    engine::Log::Warning("SaveToSD: no free name for " + stem + ext + " in " + folder);
    return "";
}

std::string DesktopHostCall(const std::string& method, const std::vector<std::string>& args) {
    if (method == "SaveToSD") {
        std::string folder = PicturesFolder();
        if (folder.empty() || args.empty()) {
            engine::Log::Warning("SaveToSD: no pictures folder or no picture");
            return "";
        }
        std::string saved = CopyWithoutOverwriting(args[0], folder);
        if (!saved.empty())
            engine::Log::Info("SaveToSD: saved " + saved);
        return saved;
    }
    engine::Log::Info("Android method " + method + " has nothing to do on the desktop");
    return "";
}

}  // namespace app
