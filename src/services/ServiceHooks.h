// What the services ask of other parts of the game, as replaceable functions:
// whether the user is under age (the consent controller answers), the moment
// "now" of the earnings and exchange-rate clocks (tests set their own), and
// the ad manager's start once the remote values are in force.
#pragma once

#include <chrono>
#include <functional>

namespace services {

class ServiceHooks {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// True when an age is stored and it is below the age limit (the consent controller's rule).
    static bool IsUserUnderAge();
    static void SetUnderAgeCheck(std::function<bool()> check);

    static TimePoint Now();
    static void SetClock(std::function<TimePoint()> clock);

    /// Starts the ad networks (the ad manager's InitAdsOnFirebaseDone); false when nothing is connected.
    static bool InitAdsOnFirebaseDone();
    static void SetAdsStarter(std::function<void()> starter);

    /// Back to the built-in answers (tests).
    static void Reset();
};

}  // namespace services
