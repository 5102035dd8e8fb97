// Forwards: this header moved to engine/time/OwnerIndex.h.
#pragma once
#include "engine/time/OwnerIndex.h"
