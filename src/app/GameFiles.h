// Where the game's own files (texts, settings, pictures, sounds) are read
// from: the build tree while the game is developed, or beside the installed
// binary, so that <prefix>/bin/faceoff reads <prefix>/share/faceoff wherever
// the prefix is (/usr, /usr/local, an unpacked package, a moved folder).
#pragma once

#include <filesystem>
#include <string>

namespace app {

/// The folder an installed binary at `binary` reads its files from: <prefix>/share/faceoff.
std::filesystem::path InstalledFilesFolder(const std::filesystem::path& binary);
/// Points the engine at the files of the binary at `binary`: the build tree's own when it runs
/// from there, else the installed folder. False, with `error` one line naming the folder, when
/// the installed files are missing or cannot be read.
bool LocateGameFiles(const std::filesystem::path& binary, std::string& error);
/// The running program's own file (the link /proc/self/exe; `argv0` where that is missing).
std::filesystem::path RunningBinary(const char* argv0);

}  // namespace app
