// Desktop stand-ins for what the phone does: opening web addresses in the
// user's browser and the calls into the Android activity.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace app {

void InstallDesktopPlatform(engine::Engine& engine);
/// True for http and https addresses without control characters.
bool IsOpenableUrl(const std::string& url);
/// Where kept pictures go: $XDG_PICTURES_DIR, else the XDG user pictures folder, else ~/Pictures, in a folder
/// of the game's.
std::filesystem::path PicturesFolder();
/// Copies the picture at `source` into `folder` without replacing an earlier one; the copy's path, or
/// nothing when it could not be made.
std::optional<std::filesystem::path> KeepPicture(const std::string& source,
                                                 const std::filesystem::path& folder);
/// A folder as a player reads it: the home folder shown as "~".
std::string FolderForPlayer(const std::filesystem::path& folder);

}  // namespace app
