// Forwards: this header moved to engine/input/InputReplayer.h.
#pragma once
#include "engine/input/InputReplayer.h"
