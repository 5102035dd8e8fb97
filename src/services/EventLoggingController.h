// The gateway through which earnings reach analytics. Every operation first
// asks whether the user is under age and then sends nothing at all (the log
// line of LogSimpleEvent aside, which only goes to the engine log).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace services {

class EventLoggingController : public engine::Component {
public:
    /// The latest created gateway; callers check that it exists.
    static inline EventLoggingController* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this)
            instance = nullptr;
    }

    /// "ltv_total" with "value" = amount and "currency" = "USD".
    void LogEventForCurrentSessionEarnings(float amount);
    /// "ltv_adrevenue" with "value" = amount and "currency" = "USD".
    void LogEventForCurrentSessionEarningsForAds(float amount);
    void LogEventForUserEarningsFloors(const std::string& eventName);
    void LogSimpleEvent(const std::string& eventName);
    void SetUserProperty(const std::string& revPropertyName, const std::string& prop_value);
};

}  // namespace services
