#include "app/DesktopPlatform.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"

extern char** environ;

namespace app {

bool IsOpenableUrl(const std::string& url) {
    bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme)
        return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

void InstallDesktopPlatform(engine::Engine& engine) {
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
