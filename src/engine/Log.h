// Forwards: this header moved to engine/platform/Log.h.
#pragma once
#include "engine/platform/Log.h"
