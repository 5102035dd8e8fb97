// Where a game keeps a picture it hands to the Android side: the first free
// numbered file in a folder (prefix, then 0, 1, 2, ...), so an earlier picture
// is never overwritten.
#pragma once

#include <string>

namespace shared {

/// `folder`/`prefix`N`extension` for the smallest N whose file does not exist yet
/// (the last one tried after 100000 taken).
std::string NextNumberedFile(const std::string& folder, const std::string& prefix,
                             const std::string& extension = ".png");

}  // namespace shared
