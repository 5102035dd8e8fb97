// Forwards: this header moved to engine/scene/Scene.h.
#pragma once
#include "engine/scene/Scene.h"
