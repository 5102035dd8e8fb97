#include "app/DesktopHostActivity.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "ads/simulated/SimulatedAdNetworks.h"
#include "app/DesktopPlatform.h"
#include "app/Services.h"
#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"
#include "game/shared/HostMethods.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// Checked against the file's size before reading; a larger user-dirs.dirs is treated as if there
// were none.
constexpr std::uintmax_t kMaxUserDirsBytes = 64 * 1024;

// The activity's own interstitial calls: on the phone the activity shows an ad
// by itself, outside the game's ad pacing, so here the simulated network's
// test interstitial goes straight on screen.
bool IsActivityAdCall(const std::string& method) {
    return method == shared::HostMethods::kAdsMethod || method == shared::HostMethods::kOtherAdsMethod;
}

void ShowActivityInterstitial(const std::string& method) {
    auto* networks = AdNetworks();
    if (!networks) {
        engine::Log::Info("Android method " + method + ": no ad network on this run");
        return;
    }
    auto& overlay = networks->Overlay();
    // One full-screen ad at a time: a second call while one is up is dropped, not queued.
    if (overlay.FullScreenShown()) {
        engine::Log::Info("Android method " + method + ": an ad is already on screen");
        return;
    }
    engine::Log::Info("Android method " + method + ": test interstitial shown");
    // The closing callback holds its own copy of `method`, because it can run after this function
    // has returned and the caller's string is gone.
    overlay.OpenFullScreen({"AdMob", "Interstitial", "Android activity (" + method + ")"}, {}, [method] {
        engine::Log::Info("Android method " + method + ": test interstitial closed");
    });
}

}  // namespace

std::string XdgUserPicturesDir() {
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return "";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path file = (config && *config ? fs::path(config) : fs::path(home) / ".config") / "user-dirs.dirs";
    auto text = engine::DataFiles::ReadSmall(file.string(), kMaxUserDirsBytes);
    if (!text)
        return "";
    std::istringstream in(*text);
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

std::string DesktopHostCall(const std::string& method, const std::vector<std::string>& args) {
    if (method == shared::HostMethods::kSaveToSD) {
        // The answer is the folder the picture went to, for the game to tell the player.
        if (args.empty()) {
            engine::Log::Warning("SaveToSD: no picture was named");
            return "";
        }
        auto kept = KeepPicture(args[0], PicturesFolder());
        return kept ? FolderForPlayer(kept->parent_path()) : "";
    }
    if (IsActivityAdCall(method)) {
        ShowActivityInterstitial(method);
        return "";
    }
    engine::Log::Info("Android method " + method + " has nothing to do on the desktop");
    return "";
}

}  // namespace app
