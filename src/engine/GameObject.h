// Forwards: this header moved to engine/scene/GameObject.h.
#pragma once
#include "engine/scene/GameObject.h"
