// Forwards: this header moved to engine/input/UiPicker.h.
#pragma once
#include "engine/input/UiPicker.h"
