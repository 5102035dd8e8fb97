// Forwards: this header moved to engine/storage/PreferenceFile.h.
#pragma once
#include "engine/storage/PreferenceFile.h"
