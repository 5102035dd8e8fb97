// Forwards: this header moved to engine/storage/Resources.h.
#pragma once
#include "engine/storage/Resources.h"
