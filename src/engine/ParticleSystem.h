// Forwards: this header moved to engine/render/ParticleSystem.h.
#pragma once
#include "engine/render/ParticleSystem.h"
