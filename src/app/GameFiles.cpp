#include "app/GameFiles.h"

#include <system_error>

#include "engine/storage/BoundedInput.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Resources.h"

namespace app {
namespace {
namespace fs = std::filesystem;

fs::path Canonical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p : c;
}

bool ReadableFolder(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    return !ec;
}
}  // namespace

fs::path InstalledFilesFolder(const fs::path& binary) {
    return Canonical(binary).parent_path().parent_path() / "share" / "faceoff";
}

bool LocateGameFiles(const fs::path& binary, std::string& error) {
    // A binary in the build tree reads the checkout's assets and what the build's tools drew.
    if (Canonical(binary).parent_path() == Canonical(FACEOFF_BUILD_DIR))
        return true;
    fs::path folder = InstalledFilesFolder(binary);
    fs::path assets = folder / "assets", generated = folder / "generated";
    // The deployment settings are the one file every start reads; the pictures' folder stands
    // for what the tools drew.
    bool settings =
        engine::DataFiles::ReadSmall((assets / "settings.json").string(), engine::kMaxInputFileBytes)
            .has_value();
    if (!settings || !ReadableFolder(generated / "pictures")) {
        error = "cannot read the game's files in " + folder.string() +
                " (reinstall the game, or run it from its build folder)";
        return false;
    }
    engine::Resources::SetBuiltInFolders(generated.string(), assets.string());
    return true;
}

fs::path RunningBinary(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty())
        return self;
    return fs::absolute(argv0 ? argv0 : "faceoff", ec);
}

}  // namespace app
