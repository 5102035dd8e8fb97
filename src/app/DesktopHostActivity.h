// The Android activity's methods on the desktop. "SaveToSD" copies the picture
// into the user's pictures folder under a name that never replaces a file;
// the others (wallpaper, contact photo, sharing, other games, ads) have no
// desktop counterpart and are only logged with their argument.
#pragma once

#include <string>
#include <vector>

namespace app {

/// The XDG pictures folder from user-dirs.dirs, else ~/Pictures; empty without a home.
std::string PicturesFolder();
/// Copies `source` into `folder` under its own name, or "name (1).png" and so on when taken;
/// returns the new file's path, empty on failure (logged).
std::string CopyWithoutOverwriting(const std::string& source, const std::string& folder);
/// Handles one activity call on the desktop.
std::string DesktopHostCall(const std::string& method, const std::vector<std::string>& args);

}  // namespace app
