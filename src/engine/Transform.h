// Forwards: this header moved to engine/scene/Transform.h.
#pragma once
#include "engine/scene/Transform.h"
