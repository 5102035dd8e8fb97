// Static access to the host activity and the screen.
#include <sstream>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// This stays empty until SetHandler is called. Every HostActivity call in the process goes through
// this one handler.
HostActivity::Handler hostHandler;
}

// The line is logged before the handler runs, so a call is on record even if the handler throws.
// With arguments a and b, calling Share logs HostActivity.Share("a", "b"). With no handler
// installed the result is an empty string.
std::string HostActivity::Call(const std::string& method, const std::vector<std::string>& args) {
    std::ostringstream line;
    line << "HostActivity." << method << "(";
    for (std::size_t i = 0; i < args.size(); ++i)
        line << (i ? ", " : "") << '"' << args[i] << '"';
    line << ")";
    Log::Info(line.str());
    return hostHandler ? hostHandler(method, args) : std::string();
}

// Replaces the previous handler; passing an empty one returns Call to logging only.
void HostActivity::SetHandler(Handler handler) {
    hostHandler = std::move(handler);
}

int Screen::Width() {
    return Engine::Get().ScreenWidth();
}
int Screen::Height() {
    return Engine::Get().ScreenHeight();
}
// A scale below 1 is raised to 1, so 0 or -2 saves at normal size. Needs a running engine.
bool Screen::CaptureScreenshot(const std::string& path, int superSize) {
    if (superSize < 1)
        superSize = 1;
    bool ok = Engine::Get().GetBackend().CaptureScreenshot(path, superSize);
    if (!ok)
        Log::Warning("Screenshot to " + path + " failed");
    return ok;
}

}  // namespace engine
