// What a game's screens may ask about the platform and the ads, read-only: the
// store the build is made for, whether the screen is a tall phone's, and
// whether a full-screen ad is up. The ad orchestration owns these flags; the
// program hands readers of them to this record once at start, so no game
// module depends on the advertising code. Unfilled, the record answers Google
// Play, not tall, no ad.
#pragma once

#include <functional>

namespace shared {

/// The store a build is made for. Menus hide objects that do not belong to the
/// current store (a "Rate us" button on a store without ratings, say).
enum class PlatformType { GooglePlay = 0, iOS = 1, Huawei = 2, Steam = 3 };

struct PlatformFlags {
    std::function<PlatformType()> platformType;
    std::function<bool()> tallScreen;
    std::function<bool()> adOnScreen;

    /// Fills the record (the program, at start; tests).
    static void Set(PlatformFlags flags);
    static PlatformType Platform();
    /// A phone taller than 1.8 : 1, whose menus are drawn a little smaller.
    static bool TallScreen();
    /// A full-screen ad covers the game.
    static bool AdOnScreen();
};

}  // namespace shared
