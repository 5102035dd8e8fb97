// Forwards: this header moved to engine/platform/MainThreadDispatcher.h.
#pragma once
#include "engine/platform/MainThreadDispatcher.h"
