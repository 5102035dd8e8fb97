/*
 * Probes numbers upward from 0 but creates nothing, so two calls without a write in between return
 * the same path.
 */
#include "game/shared/NumberedFile.h"

#include <filesystem>
#include <system_error>

namespace shared {

std::string NextNumberedFile(const std::string& folder, const std::string& prefix,
                             const std::string& extension) {
    std::filesystem::path path;
    std::error_code ec;
    for (int n = 0; n < 100000; ++n) {
        path = std::filesystem::path(folder) / (prefix + std::to_string(n) + extension);
        // With `ec` a failed query gives false instead of throwing, and that path then counts as
        // free.
        if (!std::filesystem::exists(path, ec))
            break;
    }
    return path.string();
}

}  // namespace shared
