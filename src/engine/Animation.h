// Forwards: this header moved to engine/time/Animation.h.
#pragma once
#include "engine/time/Animation.h"
