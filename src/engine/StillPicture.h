// Forwards: this header moved to engine/render/StillPicture.h.
#pragma once
#include "engine/render/StillPicture.h"
