// Loading and showing the developer's test ad.
#include "ads/TestAdOnStart.h"

#include "ads/AdUnitFactory.h"
#include "engine/platform/Log.h"

namespace ads {

void TestAdOnStart::Start() {
    if (kind.empty() || !networks)
        return;
    // The consent form is no ad unit, so unit stays null and Update has nothing to show. The form
    // is requested inside the update's callback, so only after the update has answered.
    if (kind == "ConsentForm") {
        auto& consent = networks->admob.Consent();
        consent.Update({}, [&consent](std::optional<sdk::FormError>) {
            consent.LoadForm([](std::shared_ptr<sdk::ConsentForm> form, std::optional<sdk::FormError> error) {
                if (form)
                    form->Show([](std::optional<sdk::FormError>) {});
                else
                    engine::Log::Warning("No test consent form to show: " + (error ? error->ToString() : ""));
            });
        });
        return;
    }
    // Ad types 1 to 7 are matched by name; kind "Interstitial" gives the unit id
    // "dev-test-ad-Interstitial".
    for (int t = 1; t <= 7; ++t) {
        auto type = static_cast<AdType>(t);
        if (kind == AdTypeName(type))
            unit = MakeAdUnit(GameAdInfo("dev-test-ad-" + kind, type, 0), *networks);
    }
    if (!unit) {
        engine::Log::Warning("showOnStart names no ad type: \"" + kind + "\"");
        return;
    }
    unit->LoadAd();
}

void TestAdOnStart::Update() {
    // The load is polled every frame; shown is set first so that later frames do not show the ad
    // again.
    if (unit && !shown && unit->IsAdLoaded()) {
        shown = true;
        unit->ShowAd({});
    }
}

}  // namespace ads
