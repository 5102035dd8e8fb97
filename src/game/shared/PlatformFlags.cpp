/*
 * Keeps the callbacks in one function-local static record; each query calls its callback anew, and
 * an empty one yields the default instead of throwing.
 */
#include "game/shared/PlatformFlags.h"

namespace shared {
namespace {
PlatformFlags& Flags() {
    static PlatformFlags flags;
    return flags;
}
}  // namespace

void PlatformFlags::Set(PlatformFlags flags) {
    Flags() = std::move(flags);
}

PlatformType PlatformFlags::Platform() {
    return Flags().platformType ? Flags().platformType() : PlatformType::GooglePlay;
}

bool PlatformFlags::TallScreen() {
    return Flags().tallScreen && Flags().tallScreen();
}

bool PlatformFlags::AdOnScreen() {
    return Flags().adOnScreen && Flags().adOnScreen();
}

}  // namespace shared
