// Parsing JSON that comes from outside the game (remote values, downloaded
// documents, files in the data folder): the engine's bounded reader, under the
// name the services and ads code use. Callers pass the size and nesting limits
// of their document; failure gives no value and a reason for the log line.
#pragma once

#include "engine/storage/BoundedInput.h"

namespace common {

using engine::JsonLimits;
using engine::ParseBoundedJson;

}  // namespace common
