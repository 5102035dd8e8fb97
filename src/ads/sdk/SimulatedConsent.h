// Moved: the simulated ad networks live in ads/simulated/.
#pragma once
#include "ads/simulated/SimulatedConsent.h"
