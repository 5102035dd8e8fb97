// Forwards: this header moved to engine/time/Coroutine.h.
#pragma once
#include "engine/time/Coroutine.h"
