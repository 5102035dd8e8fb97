// Forwards: this header moved to engine/input/InputRecorder.h.
#pragma once
#include "engine/input/InputRecorder.h"
