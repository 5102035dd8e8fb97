// Moved: the data-file helpers live in the engine (engine/DataFiles.h).
#pragma once
#include "engine/storage/DataFiles.h"
namespace common {
using engine::DataFiles;
}  // namespace common
