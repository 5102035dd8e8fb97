// Forwards: this header moved to engine/storage/DurableFile.h.
#pragma once
#include "engine/storage/DurableFile.h"
