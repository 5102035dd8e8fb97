// Forwards: this header moved to engine/time/Time.h.
#pragma once
#include "engine/time/Time.h"
