// Desktop stand-ins for what the phone does: opening web addresses in the
// user's browser and the calls into the Android activity.
#pragma once

#include "engine/Engine.h"

namespace app {

void InstallDesktopPlatform(engine::Engine& engine);
/// True for http and https addresses without control characters.
bool IsOpenableUrl(const std::string& url);

}  // namespace app
