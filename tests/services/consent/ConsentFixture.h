// The consent scene on the shared headless fixture, with a consent module the
// test answers by hand, the year fixed at 2025, and a loader stand-in that
// counts how often it was opened.
#pragma once

#include <gtest/gtest.h>

#include "ScriptedConsentModule.h"
#include "engine/storage/PreferenceStore.h"
#include "services/consent/ConsentNames.h"
#include "services/consent/ConsentSceneBuilder.h"
#include "services/consent/GDPRController.h"
#include "services/consent/NeutralAgeScreenController.h"
#include "support/SceneFixture.h"

namespace consenttest {

namespace names = consent::names;
using consent::GDPRController;

class ConsentTest : public support::SceneTest {
protected:
    void SetUp() override {
        consent::NeutralAgeScreenController::SetYearSource([] { return 2025; });
        GDPRController::isFormAvailable = false;
        support::SceneTest::SetUp();
        Register();
    }
    void TearDown() override {
        support::SceneTest::TearDown();
        consent::NeutralAgeScreenController::SetYearSource(nullptr);
        GDPRController::isFormAvailable = false;
    }

    /// Builds the consent scene on the scripted module; the loader only counts its visits.
    void Register() {
        auto& e = d().Engine();
        e.RegisterScene(shared::Scenes::kConsent, shared::Scenes::kConsentIndex,
                        [this](engine::Scene& s) { consent::BuildConsentScene(s, moduleInUse); });
        e.RegisterScene(shared::Scenes::kLoader, shared::Scenes::kLoaderIndex, [this](engine::Scene& s) {
            ++loaderVisits;
            s.CreateObject("StandInLoader");
        });
    }

    GDPRController* gdpr() { return GDPRController::instance; }
    consent::NeutralAgeScreenController* wheel() { return gdpr()->_neutralAgeScreenController; }

    /// Holds an arrow on screen until the wheel has moved `steps` values (letting go finishes the last one).
    void HoldArrow(const char* arrow, int steps) {
        int start = wheel()->currentIndex;
        int range = wheel()->yearRange;
        auto moved = [&] { return ((wheel()->currentIndex - start) % range + range) % range; };
        auto movedDown = [&] { return (range - moved()) % range; };
        bool up = std::string(arrow) == names::kUpArrow;
        ASSERT_TRUE(d().Press(arrow));
        ASSERT_TRUE(d().StepUntil([&] { return (up ? moved() : movedDown()) >= steps - 1; }, 60));
        ASSERT_TRUE(d().Release(arrow));
        d().Step();
        ASSERT_TRUE(
            d().StepUntil([&] { return !wheel()->continueLerpDown && !wheel()->continueLerpUp; }, 10));
        ASSERT_EQ(up ? moved() : movedDown(), steps);
    }

    std::string MiddleYear() {
        return wheel()
            ->TransformsArray[static_cast<std::size_t>(wheel()->ScrollerMiddleIndex)]
            ->GetComponent<engine::TextLabel>()
            ->text;
    }

    ScriptedConsentModule module;
    ads::sdk::ConsentModule* moduleInUse = &module;
    int loaderVisits = 0;
};

}  // namespace consenttest
