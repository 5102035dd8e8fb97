// Forwards: this header moved to engine/scene/Audio.h.
#pragma once
#include "engine/scene/Audio.h"
