// Forwards: this header moved to engine/scene/SafeCall.h.
#pragma once
#include "engine/scene/SafeCall.h"
