// The Android activity's methods on the desktop. "SaveToSD" keeps the picture
// in the user's pictures folder; the activity's interstitial calls
// ("reklame2", "DrugeReklame") show the simulated network's test interstitial;
// the others (wallpaper, contact photo, sharing, other games) have no desktop
// counterpart and are only logged with their argument.
#pragma once

#include <string>
#include <vector>

namespace app {

/// The pictures folder of the XDG user directories (user-dirs.dirs), empty when none is set.
std::string XdgUserPicturesDir();
/// Handles one activity call on the desktop.
std::string DesktopHostCall(const std::string& method, const std::vector<std::string>& args);

}  // namespace app
