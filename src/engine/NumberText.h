// Forwards: this header moved to engine/storage/NumberText.h.
#pragma once
#include "engine/storage/NumberText.h"
