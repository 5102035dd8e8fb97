// The desktop's network settings, for the no-internet dialog's Settings
// button: a short list of the programs desktops ship for it (GNOME, KDE
// Plasma, Cinnamon, NetworkManager's own editor), each a fixed path with fixed
// arguments. The first one installed is started on its own, without a shell,
// its output kept off the game's terminal; the game never waits for it. In
// the browser there is none.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace common {

struct SettingsProgram {
    std::string path;
    std::vector<std::string> args;
};

class NetworkSettings {
public:
    /// The known programs, those of `currentDesktop` ($XDG_CURRENT_DESKTOP, which only orders them) first.
    static std::vector<SettingsProgram> KnownPrograms(const std::string& currentDesktop);
    /// Starts the first installed program of `programs`; the one started, or nothing.
    static std::optional<SettingsProgram> StartFirst(const std::vector<SettingsProgram>& programs);
    /// Opens the network settings with the programs in use; the one started, or nothing.
    static std::optional<SettingsProgram> Open();
    /// Replaces the known programs (tests, so that none of the machine's own is started); nothing
    /// goes back to the known ones.
    static void UsePrograms(std::optional<std::vector<SettingsProgram>> programs);
};

}  // namespace common
