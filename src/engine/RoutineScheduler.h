// Forwards: this header moved to engine/time/RoutineScheduler.h.
#pragma once
#include "engine/time/RoutineScheduler.h"
