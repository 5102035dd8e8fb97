// Forwards: this header moved to engine/platform/SharedLibrary.h.
#pragma once
#include "engine/platform/SharedLibrary.h"
