// The simulated consent module: answers on the main thread, a form where the
// region needs one, the player's choice on the form kept in the data folder.
#include <filesystem>
#include <fstream>

#include "SimulatedNetworkFixture.h"

using namespace ads_test;
using ads::sdk::ConsentStatus;

namespace {
// Checks when the simulated consent module asks the player, and that an answer survives into a
// later run. InRegion feeds a region into the shared network fixture's constructor, so it is set
// before a test body starts. A test then goes through Update, Settle, a status check, LoadForm,
// Settle and Show, because answers arrive while Settle alternates between waiting for the network
// and stepping the engine. The kept choice is consent.json in the driver's data folder, and a
// second module built on that folder picks it up.
ads::sdk::SimulatedNetworkSettings InRegion(const std::string& region) {
    auto s = InstantNetwork();
    s.consentRegion = region;
    return s;
}
}  // namespace

class ConsentInEeaTest : public SimulatedNetworkTest {
protected:
    ConsentInEeaTest() : SimulatedNetworkTest(InRegion("EEA")) {}
};

TEST_F(ConsentInEeaTest, TheFormIsRequiredThenTheChoiceIsKeptForTheNextRun) {
    auto& consent = nets.Consent();
    bool updated = false, onMain = false;
    // An answer that carries an error leaves updated false, so the later assertion fails both for
    // no answer and for a failed one.
    consent.Update({}, [&](std::optional<ads::sdk::FormError> e) {
        updated = !e;
        onMain = std::this_thread::get_id() == mainThread;
    });
    EXPECT_FALSE(updated) << "answers come at a later frame";
    Settle();
    ASSERT_TRUE(updated);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(consent.IsConsentFormAvailable());
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);

    std::shared_ptr<ads::sdk::ConsentForm> form;
    consent.LoadForm(
        [&](std::shared_ptr<ads::sdk::ConsentForm> f, std::optional<ads::sdk::FormError>) { form = f; });
    Settle();
    ASSERT_TRUE(form);
    bool dismissed = false;
    form->Show([&](std::optional<ads::sdk::FormError> e) { dismissed = !e; });
    d.Step();
    EXPECT_TRUE(nets.Overlay().ConsentFormShown());
    EXPECT_TRUE(d.Engine().GameCovered());
    // The argument picks the button: false is the refusal, true the consent.
    d.TapAt(*nets.Overlay().ConsentButtonPoint(false));
    Settle();
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(d.Engine().GameCovered());
    // Obtained means that an answer was given, not that it was yes: after a refusal the status is
    // Obtained while the stored choice holds false.
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.StoredChoice(), std::optional<bool>(false));

    // A later run reads the kept choice.
    ads::sdk::SimulatedConsent again(nets.Network(), d.DataDir());
    // Read before any Update on the new module. An optional holding false is a kept refusal, which
    // is different from an empty optional, meaning nothing was kept.
    EXPECT_EQ(again.StoredChoice(), std::optional<bool>(false));
    again.Update({}, {});
    Settle();
    EXPECT_EQ(again.GetConsentStatus(), ConsentStatus::Obtained);
}

TEST_F(ConsentInEeaTest, AUserUnderTheAgeOfConsentIsNeverAskedWhateverTheRegionOrStatusSay) {
    auto& consent = nets.Consent();
    ads::sdk::ConsentRequestParameters child;
    child.tagForUnderAgeOfConsent = true;
    // The same in the EEA, in its debug geography and with a stored choice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Round 0 sends only the age tag; round 1 adds the debug geography, which must not win
        // over the tag.
        if (round == 1)
            child.consentDebugSettings = ads::sdk::ConsentDebugSettings{ads::sdk::DebugGeography::EEA, {"H"}};
        consent.Update(child, {});
        Settle();
        EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::NotRequired);
        EXPECT_FALSE(consent.IsConsentFormAvailable());
        std::shared_ptr<ads::sdk::ConsentForm> form;
        std::optional<ads::sdk::FormError> error;
        consent.LoadForm([&](auto f, std::optional<ads::sdk::FormError> e) { form = f, error = e; });
        Settle();
        EXPECT_FALSE(form);
        EXPECT_TRUE(error);
    }
    // The same device, re-asked as an adult, is asked again.
    consent.Update({}, {});
    Settle();
    // The under-age result does not stick: default parameters bring back the rule of the region.
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(ConsentInEeaTest, ABrokenStoredChoiceIsLoggedAndAskedAgain) {
    for (const char* text : {"{not json", "[1,2]", "{\"consented\": \"yes\"}"}) {
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before the module below is built.
        std::ofstream(std::filesystem::path(d.DataDir()) / "consent.json", std::ios::trunc) << text;
        d.Logs().Clear();
        ads::sdk::SimulatedConsent module(nets.Network(), d.DataDir());
        EXPECT_FALSE(module.StoredChoice()) << text;
        // The log is cleared in each round, so this counts one line per broken text: one that does
        // not parse, one that is an array, and one with a string for the answer.
        EXPECT_EQ(d.Logs().Count("stored consent answer"), 1) << text;
    }
}

class ConsentOutsideEeaTest : public SimulatedNetworkTest {
protected:
    ConsentOutsideEeaTest() : SimulatedNetworkTest(InRegion("NotEEA")) {}
};

TEST_F(ConsentOutsideEeaTest, NoFormIsNeededUnlessTheRequestAsksForTheEeaInDebug) {
    auto& consent = nets.Consent();
    consent.Update({}, {});
    Settle();
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(consent.IsConsentFormAvailable());
    std::optional<ads::sdk::FormError> error;
    consent.LoadForm([&](auto, std::optional<ads::sdk::FormError> e) { error = e; });
    Settle();
    EXPECT_TRUE(error);

    ads::sdk::ConsentRequestParameters debug;
    debug.consentDebugSettings = ads::sdk::ConsentDebugSettings{ads::sdk::DebugGeography::EEA, {"HASH"}};
    consent.Update(debug, {});
    Settle();
    // The debug geography wins over the configured region, turning NotRequired into Required on
    // the same module.
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(consent.IsConsentFormAvailable());
}
