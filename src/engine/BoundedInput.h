// Forwards: this header moved to engine/storage/BoundedInput.h.
#pragma once
#include "engine/storage/BoundedInput.h"
