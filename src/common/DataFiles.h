// Moved: the data-file helpers live in the engine (engine/storage/DataFiles.h).
#pragma once
#include "engine/storage/DataFiles.h"
namespace common {
using engine::DataFiles;
}  // namespace common
