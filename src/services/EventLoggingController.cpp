// Events go to the Firebase stand-in's analytics client, which only queues
// them here; writing and uploading happen on its own thread.
#include "services/EventLoggingController.h"

#include "engine/platform/Log.h"
#include "services/DecimalText.h"
#include "services/ServiceHooks.h"
#include "services/firebase/App.h"

namespace services {
namespace {
// Null when there is no app; each caller tests for it and then drops the event silently.
firebase::Analytics* Client() {
    auto* app = firebase::App::Get();
    return app ? &app->GetAnalytics() : nullptr;
}

// The amount goes through its shortest decimal text, so 0.06f is reported as 0.06; a plain
// widening to double would send 0.0599999986 and further digits.
void SendEarnings(const char* name, float amount) {
    if (ServiceHooks::IsUserUnderAge())
        return;
    if (auto* analytics = Client())
        analytics->LogEvent(name, {{"value", FloatAsDecimal(amount)}, {"currency", std::string("USD")}});
}
}  // namespace

void EventLoggingController::LogEventForCurrentSessionEarnings(float amount) {
    SendEarnings("ltv_total", amount);
}

void EventLoggingController::LogEventForCurrentSessionEarningsForAds(float amount) {
    SendEarnings("ltv_adrevenue", amount);
}

// The age check stands before the log line here, so an under-age user leaves no trace of the
// event, whereas LogSimpleEvent logs first and checks afterwards.
void EventLoggingController::LogEventForUserEarningsFloors(const std::string& eventName) {
    if (ServiceHooks::IsUserUnderAge())
        return;
    engine::Log::Error("EventLoggingController --> Logging event on Firebase " + eventName);
    if (auto* analytics = Client())
        analytics->LogEvent(eventName);
}

void EventLoggingController::LogSimpleEvent(const std::string& eventName) {
    engine::Log::Error("EventLoggingController --> LogSimpleEvent on Firebase " + eventName);
    if (ServiceHooks::IsUserUnderAge())
        return;
    if (auto* analytics = Client())
        analytics->LogEvent(eventName);
}

// The age check comes before the client is even asked for, so nothing about an under-age user is
// attached to later events through a property.
void EventLoggingController::SetUserProperty(const std::string& revPropertyName,
                                             const std::string& prop_value) {
    if (ServiceHooks::IsUserUnderAge())
        return;
    if (auto* analytics = Client())
        analytics->SetUserProperty(revPropertyName, prop_value);
}

}  // namespace services
