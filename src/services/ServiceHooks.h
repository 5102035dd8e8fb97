// What the services ask of other parts of the game, as replaceable functions:
// whether the user is under age (the consent controller answers), the moment
// "now" of the earnings and exchange-rate clocks (tests set their own), and
// the ad manager's start once the remote values are in force.
//
// It also holds the age gate of a first start. While the consent scene asks a
// user whose age is not stored for a birth year, nobody knows whether a child
// is holding the device, so nothing may be asked of any network: the remote
// values are not fetched (and so the ads do not start), no exchange rate is
// downloaded and no analytics leaves. Actions handed to WhenAgeKnown wait for
// the answer; a question never answered means they never run in that process.
// Every other start (an age stored, a start at another scene) has the gate
// open from the first frame, so it keeps its timing exactly.
#pragma once

#include <chrono>
#include <functional>

namespace services {

class ServiceHooks {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// True when an age is stored and it is below the age limit (the consent controller's rule).
    static bool IsUserUnderAge();

    static TimePoint Now();
    static void SetClock(std::function<TimePoint()> clock);

    /// Starts the ad networks (the ad manager's InitAdsOnFirebaseDone); false when nothing is connected.
    static bool InitAdsOnFirebaseDone();
    static void SetAdsStarter(std::function<void()> starter);

    /// True while a first start's age question waits for its answer.
    static bool AgeAwaited();
    /// The consent scene's controller `owner` asks for an age that is not stored: the gate closes.
    static void AwaitAge(const void* owner);
    /// `owner` goes without an answer (the program ends, or a later consent scene takes over):
    /// what waited is dropped, never run.
    static void DropAgeQuestion(const void* owner);
    /// The answer is stored: the gate opens and the waiting actions run, in the order given.
    static void AgeAnswered();
    /// Runs `action` now when no age question is waiting, else once it is answered.
    static void WhenAgeKnown(std::function<void()> action);
    /// Runs `listener` every time an age question is answered, before the waiting actions.
    static void SetAgeAnsweredListener(std::function<void()> listener);

    /// Back to the built-in answers (tests).
    static void Reset();
};

}  // namespace services
