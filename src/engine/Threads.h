// Forwards: this header moved to engine/platform/Threads.h.
#pragma once
#include "engine/platform/Threads.h"
