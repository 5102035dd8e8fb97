// Forwards: this header moved to engine/storage/PreferenceStore.h.
#pragma once
#include "engine/storage/PreferenceStore.h"
