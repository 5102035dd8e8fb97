// Forwards: this header moved to engine/input/Input.h.
#pragma once
#include "engine/input/Input.h"
