// Asks the long-lived ad orchestration object for a service by message name
// (more games, the rating prompt). A build or a test without that object, or
// with one that does not answer the message yet, gets one log line instead.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace shared {

/// Sends `method` to "Komunikacija"; true when some component there handles it.
bool AskKomunikacija(const std::string& method, const engine::MessageArg& arg = {});

}  // namespace shared
