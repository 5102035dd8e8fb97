// For tests of what a way out of the game does once it is taken: a grown-up
// holds the device, so every way out opens at once while the object lives.
// The grown-up check itself is tested on its own.
#pragma once

#include "game/shared/LeaveGame.h"

namespace support {

class GrownUpHoldsTheDevice {
public:
    GrownUpHoldsTheDevice() {
        shared::SetLeaveGameCheck([](const std::string&, std::function<void()> leave) { leave(); });
    }
    ~GrownUpHoldsTheDevice() { shared::SetLeaveGameCheck(nullptr); }
    GrownUpHoldsTheDevice(const GrownUpHoldsTheDevice&) = delete;
    GrownUpHoldsTheDevice& operator=(const GrownUpHoldsTheDevice&) = delete;
};

}  // namespace support
