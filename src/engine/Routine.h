// Forwards: this header moved to engine/time/Routine.h.
#pragma once
#include "engine/time/Routine.h"
