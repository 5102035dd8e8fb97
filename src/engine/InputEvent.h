// Forwards: this header moved to engine/input/InputEvent.h.
#pragma once
#include "engine/input/InputEvent.h"
