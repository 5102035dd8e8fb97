// Forwards: this header moved to engine/time/TimerQueue.h.
#pragma once
#include "engine/time/TimerQueue.h"
