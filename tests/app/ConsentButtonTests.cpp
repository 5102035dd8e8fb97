// The entry screen's consent button: it appears only when the consent flow
// found a form and remote configuration asks for the button, and it shows
// the form again.
#include <gtest/gtest.h>

#include "ads/Komunikacija.h"
#include "game/menu/MainSceneNames.h"
#include "services/consent/ConsentSceneBuilder.h"
#include "services/consent/GDPRController.h"
#include "services/consent/ScriptedConsentModule.h"
#include "support/SceneFixture.h"

namespace {

using consent::GDPRController;
using consenttest::ConsentStatus;

// The fixture puts a scripted consent module behind the consent scene, so a test decides when each
// answer arrives. A test sets the remote flag, runs the consent flow with RunConsent, and then
// opens the entry screen to look at its button. The form and flag states are static and outlive a
// scene, so they are cleared both before and after each test.
class ConsentButton : public support::SceneTest {
protected:
    void SetUp() override {
        GDPRController::isFormAvailable = false;
        ads::Komunikacija::revoke_consent_settings_required = false;
        support::SceneTest::SetUp();
        // The scene builder keeps the address of the fixture's module, so the answers given in the
        // tests reach the scene that is open.
        d().Engine().RegisterScene(shared::Scenes::kConsent, shared::Scenes::kConsentIndex,
                                   [this](engine::Scene& s) { consent::BuildConsentScene(s, &module); });
    }
    void TearDown() override {
        support::SceneTest::TearDown();
        GDPRController::isFormAvailable = false;
        ads::Komunikacija::revoke_consent_settings_required = false;
    }

    /// Runs the consent flow for a returning player whose form has the status `status`.
    void RunConsent(ConsentStatus status) {
        // An age already stored marks a returning player, so the flow does not stop at the age
        // question.
        d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
        module.formAvailable = true;
        module.status = status;
        ASSERT_TRUE(Open(shared::Scenes::kConsent));
        // The answers follow the order of the flow: first the consent update, then the loading of
        // the form.
        module.AnswerUpdate();
        module.AnswerLoad();
        d().Step();
    }

    consenttest::ScriptedConsentModule module;
};

TEST_F(ConsentButton, ShownOnlyWithAFormAndTheRemoteFlag) {
    struct Case {
        ConsentStatus status;
        bool flag;
        bool shown;
    };
    // The first case meets both conditions; each of the others takes one away, so neither the flag
    // nor an obtained consent is enough alone.
    const Case cases[] = {{ConsentStatus::Obtained, true, true},
                          {ConsentStatus::Obtained, false, false},
                          {ConsentStatus::NotRequired, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ads::sdk::ConsentStatusName(c.status)) + (c.flag ? " flag" : " no flag"));
        // SetUp runs again for each case to clear what the previous one left. It also sets the
        // flag to false, so the case's flag must be set after it.
        SetUp();
        ads::Komunikacija::revoke_consent_settings_required = c.flag;
        RunConsent(c.status);
        ASSERT_TRUE(Open(shared::Scenes::kMainScene));
        EXPECT_EQ(d().IsShown(menu::names::kConsentButton), c.shown);
        EXPECT_TRUE(d().Logs().Contains(std::string("revoke_consent_settings_required ") +
                                        (c.flag ? "True" : "False")));
    }
}

TEST_F(ConsentButton, OpensTheFormAgain) {
    ads::Komunikacija::revoke_consent_settings_required = true;
    RunConsent(ConsentStatus::Obtained);
    ASSERT_TRUE(Open(shared::Scenes::kMainScene));
    ASSERT_TRUE(d().Tap(menu::names::kConsentButton));
    // The first load came from the consent flow in RunConsent, the second from this tap.
    EXPECT_EQ(module.loads, 2);
    module.AnswerLoad();
    EXPECT_EQ(module.form->shows, 1);
    module.form->Dismiss();
    // A frame runs after the form closes, so a scene change caused by closing it would show in the
    // check below.
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kMainScene) << "the menu stays";
}

}  // namespace
