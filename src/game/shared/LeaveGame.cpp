#include "game/shared/LeaveGame.h"

#include "engine/platform/Log.h"

namespace shared {
namespace {
LeaveGameCheck& Check() {
    // Built on first use, so a check can be set even during another file's static initialisation.
    static LeaveGameCheck check;
    return check;
}
}  // namespace

void LeaveGame(const std::string& what, std::function<void()> leave) {
    if (!leave)
        return;
    if (!Check()) {
        engine::Log::Warning("Leaving the game for " + what +
                             " is held back: no grown-up check is connected");
        return;
    }
    // The check now owns the action and decides whether and when it runs.
    Check()(what, std::move(leave));
}

void SetLeaveGameCheck(LeaveGameCheck check) {
    Check() = std::move(check);
}

}  // namespace shared
