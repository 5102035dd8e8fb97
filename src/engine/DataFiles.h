// Forwards: this header moved to engine/storage/DataFiles.h.
#pragma once
#include "engine/storage/DataFiles.h"
