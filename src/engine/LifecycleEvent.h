// Forwards: this header moved to engine/input/LifecycleEvent.h.
#pragma once
#include "engine/input/LifecycleEvent.h"
