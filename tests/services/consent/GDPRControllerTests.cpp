// The consent flow as a player meets it: the age wheel for a new player, the
// consent module's answers in every order and failure, the five-second
// watchdog, one scene load whatever happens, and the form from the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ConsentFixture.h"
#include "services/consent/QuillmarkHelper.h"

namespace consenttest {
namespace {

using ads::sdk::DebugGeography;

// The code is fixed at 3 because the tests look for "Code: 3, Message: ..." in the log.
FormError Failure(const char* message) {
    return FormError{3, message};
}

TEST_F(ConsentTest, NewPlayerPicksAYearAndTheGameOpens) {
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    EXPECT_TRUE(d().Logs().Contains("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined"));
    EXPECT_TRUE(d().IsShown(names::kAgeScreen));
    EXPECT_FALSE(d().IsShown(names::kLoader));
    EXPECT_TRUE(module.requests.empty()) << "nobody asks before the age is known";
    EXPECT_EQ(d().Label(names::kAgeTitle), "When were you born?");
    EXPECT_EQ(MiddleYear(), "----");

    // The confirm button does nothing on the placeholder.
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_TRUE(d().IsShown(names::kAgeScreen));

    // The placeholder sits between 2006 and 2007, so three steps down pass 2006 and 2005 and stop
    // at 2004. Only the year is known, so the youngest possible age is taken: 2025 - 2004 - 1 =
    // 20.
    HoldArrow(names::kDownArrow, 3);
    EXPECT_EQ(MiddleYear(), "2004");
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_TRUE(d().Logs().Contains("User age is 20"));
    EXPECT_TRUE(d().Logs().Contains("GDPR_TAG UserAgeChoosen---> 20"));
    // The default of 0 differs from the expected age, so a missing key would fail here.
    EXPECT_EQ(d().Prefs().GetInt(GDPRController::userAgePrefsKey, 0), 20);
    // Storing the age saves the preferences at once.
    std::ifstream file(d().Prefs().Path());
    std::stringstream saved;
    saved << file.rdbuf();
    EXPECT_NE(saved.str().find("userAgePrefsKey"), std::string::npos);

    EXPECT_FALSE(d().IsShown(names::kAgeScreen));
    EXPECT_TRUE(d().IsShown(names::kLoader));
    EXPECT_EQ(d().Label(names::kLoaderCaption), "Loading\u2026");
    // Confirming the age is what sends the request. At 20 it carries no under-age tag, and outside
    // test mode it has no debug settings.
    ASSERT_EQ(module.requests.size(), 1u);
    EXPECT_FALSE(module.requests[0].tagForUnderAgeOfConsent);
    EXPECT_FALSE(module.requests[0].consentDebugSettings);

    // No form is available here, so the update answer alone ends the flow. The scene changes on
    // the following frame, which is why a step comes before the check.
    module.AnswerUpdate();
    d().Step();
    EXPECT_TRUE(d().Logs().Contains("gdpr OnConsentInfoUpdated ContinueToApp"));
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    // The controller stays for the settings button.
    ASSERT_NE(gdpr(), nullptr);
    EXPECT_TRUE(gdpr()->GetGameObject()->LongLived());
}

TEST_F(ConsentTest, KeysTurnTheWheelAndConfirm) {
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    d().PressKey(engine::KeyCode::Return);
    EXPECT_TRUE(d().IsShown(names::kAgeScreen)) << "Enter does nothing on the placeholder";
    // The key is held across one frame so that the wheel sees it down and then up. That moves it
    // one value, from the placeholder to 2007, and 2025 - 2007 - 1 gives 17.
    d().KeyDown(engine::KeyCode::Up);
    d().Step();
    d().KeyUp(engine::KeyCode::Up);
    d().Step();
    // The wheel is still sliding after the key is released, so the year is read only once the
    // movement has ended.
    ASSERT_TRUE(d().StepUntil([&] { return !wheel()->continueLerpUp; }, 5));
    EXPECT_EQ(MiddleYear(), "2007");
    d().PressKey(engine::KeyCode::Return);
    EXPECT_EQ(d().Prefs().GetInt(GDPRController::userAgePrefsKey, 0), 17);
}

TEST_F(ConsentTest, ReturningPlayerIsNotAskedAgain) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    EXPECT_TRUE(d().Logs().Contains(
        "GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status"));
    EXPECT_FALSE(d().IsShown(names::kAgeScreen));
    EXPECT_TRUE(d().IsShown(names::kLoader));
    // The stored age lets the request go out as the scene opens, with no tap needed.
    ASSERT_EQ(module.requests.size(), 1u);
    module.AnswerUpdate();
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
}

TEST_F(ConsentTest, StoredAgeDecidesUnderAge) {
    struct Case {
        const char* what;
        std::function<void(engine::PreferenceStore&)> store;
        bool underAge;
        int age;
    };
    // The limit lies between 12 and 13. A stored -1 is used as it is and counts as under age,
    // while a missing age reads as 19. The text "12" is not converted; it also gives 19.
    const Case cases[] = {
        {"12", [](auto& p) { p.SetInt(GDPRController::userAgePrefsKey, 12); }, true, 12},
        {"13", [](auto& p) { p.SetInt(GDPRController::userAgePrefsKey, 13); }, false, 13},
        {"-1", [](auto& p) { p.SetInt(GDPRController::userAgePrefsKey, -1); }, true, -1},
        {"absent", [](auto&) {}, false, 19},
        {"a text", [](auto& p) { p.SetString(GDPRController::userAgePrefsKey, "12"); }, false, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "absent" case follows one that stored -1, so it depends on this restart leaving no
        // age behind.
        Start(1080, 1920);
        c.store(d().Prefs());
        // Clearing inside the loop means the count after it covers the last case alone. That case
        // reads the text twice, once through each getter, hence two lines.
        d().Logs().Clear();
        EXPECT_EQ(GDPRController::IsUserUnderAge(), c.underAge);
        EXPECT_EQ(GDPRController::UserAge(), c.age);
    }
    // A stored value of another type is read as the default, with one log line.
    EXPECT_EQ(d().Logs().Count("userAgePrefsKey"), 2);
}

TEST_F(ConsentTest, UnderAgeTagFollowsTheChosenYear) {
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    // Six steps up from the placeholder run from 2007 to 2012, and 2025 - 2012 - 1 = 12, just
    // under the limit.
    HoldArrow(names::kUpArrow, 6);
    EXPECT_EQ(MiddleYear(), "2012");
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_EQ(d().Prefs().GetInt(GDPRController::userAgePrefsKey, 0), 12);
    EXPECT_TRUE(GDPRController::IsUserUnderAge());
    ASSERT_EQ(module.requests.size(), 1u);
    EXPECT_TRUE(module.requests[0].tagForUnderAgeOfConsent);
}

TEST_F(ConsentTest, TestDevicesAskAsFromTheEea) {
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    // These fields exist only once the scene has built the controller, and they must be set before
    // the age is confirmed, because that sends the request. The age screen gives the pause between
    // the two.
    gdpr()->testGDPR = true;
    gdpr()->testDevices = {"HASHED-DEVICE"};
    // The same year as in the under-age test, where it sets the tag. Its absence below therefore
    // comes from the test branch and not from the age.
    HoldArrow(names::kUpArrow, 6);
    ASSERT_TRUE(d().Tap(names::kConfirmButton));
    EXPECT_TRUE(d().Logs().Contains("gdpr testGDPR"));
    ASSERT_EQ(module.requests.size(), 1u);
    EXPECT_FALSE(module.requests[0].tagForUnderAgeOfConsent) << "the test branch never tags";
    ASSERT_TRUE(module.requests[0].consentDebugSettings);
    EXPECT_EQ(module.requests[0].consentDebugSettings->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(module.requests[0].consentDebugSettings->testDeviceHashedIds,
              std::vector<std::string>{"HASHED-DEVICE"});
}

TEST_F(ConsentTest, RequiredFormIsShownThenTheGameOpens) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    // Both values are needed for the form to appear: availability leads from the update answer to
    // a load, and the Required status makes the loaded form show.
    module.formAvailable = true;
    module.status = ConsentStatus::Required;
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    module.AnswerUpdate();
    EXPECT_TRUE(d().Logs().Contains("gdpr OnConsentInfoUpdated IsConsentFormAvailable"));
    EXPECT_TRUE(d().Logs().Contains("gdpr LoadConsentForm "));
    module.AnswerLoad();
    EXPECT_TRUE(d().Logs().Contains("gdpr OnLoadConsentForm Show"));
    EXPECT_TRUE(GDPRController::isFormAvailable);
    EXPECT_TRUE(module.form->Showing());
    // The player takes longer than the watchdog: the form stays and the game waits for it.
    d().Advance(8);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kConsent);

    // Dismissing the form starts a second load whose answer is judged by this status, so it is
    // changed first. With Obtained, that answer keeps the form available without showing it.
    module.status = ConsentStatus::Obtained;
    module.form->Dismiss();
    d().Step();
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    EXPECT_EQ(module.loads, 2) << "the form is loaded again after it was shown";
    module.AnswerLoad();
    EXPECT_TRUE(d().Logs().Contains("gdpr OnLoadConsentForm ContinueToApp2"));
    d().Step();
    // The second load's answer also reaches a continue branch, yet the loader is not opened again.
    EXPECT_EQ(loaderVisits, 1);
}

TEST_F(ConsentTest, FormStatusDecidesWhetherAFormIsAvailable) {
    struct Case {
        ConsentStatus status;
        bool available;
        const char* line;
    };
    const Case cases[] = {{ConsentStatus::Obtained, true, "gdpr OnLoadConsentForm ContinueToApp2"},
                          {ConsentStatus::NotRequired, false, "gdpr OnLoadConsentForm ContinueToApp"},
                          {ConsentStatus::Unknown, false, "gdpr OnLoadConsentForm ContinueToApp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ads::sdk::ConsentStatusName(c.status));
        Start(1080, 1920);
        // Start needs the scenes registered again before one can be opened.
        Register();
        // Begins with the opposite of the expected value, so the check passes only if the load
        // answer really writes the flag.
        GDPRController::isFormAvailable = !c.available;
        d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
        // Assigning over the member keeps its address, so the pointer that the scene builder uses
        // still leads to this module.
        module = ScriptedConsentModule{};
        module.formAvailable = true;
        module.status = c.status;
        ASSERT_TRUE(Open(shared::Scenes::kConsent));
        module.AnswerUpdate();
        module.AnswerLoad();
        EXPECT_TRUE(d().Logs().Contains(c.line));
        EXPECT_EQ(GDPRController::isFormAvailable, c.available);
        EXPECT_EQ(module.form->shows, 0);
        d().Step();
        EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    }
}

TEST_F(ConsentTest, LateRequiredAnswerKeepsTheFormForTheSettingsButton) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    module.formAvailable = true;
    module.status = ConsentStatus::Required;
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    // The two advances bracket the five-second limit: at 4.9 s the consent scene is still open,
    // and at 5.1 s the loader has taken over.
    d().Advance(4.9f);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kConsent);
    d().Advance(0.2f);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    EXPECT_TRUE(gdpr()->timedOut);

    // The answers now come after the timeout. The status is still Required, but the form is only
    // kept, because showing it would cover a game already running.
    module.AnswerUpdate();
    module.AnswerLoad();
    EXPECT_TRUE(GDPRController::isFormAvailable);
    EXPECT_EQ(module.form->shows, 0) << "the game is open; the form waits";
    d().Step();
    EXPECT_EQ(loaderVisits, 1);

    // The settings button shows it.
    gdpr()->LoadConsentFormFromSettings();
    module.AnswerLoad();
    EXPECT_EQ(module.form->shows, 1);
    module.form->Dismiss();
    d().Step();
    EXPECT_EQ(loaderVisits, 1) << "the flow has ended; nothing opens again";
}

TEST_F(ConsentTest, WatchdogAndALateAnswerOpenTheGameOnce) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    d().Advance(5.2f);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
    // Without a form this answer goes to the continue branch too. The visit count proves that the
    // watchdog and the late answer together load the scene once.
    module.AnswerUpdate();
    EXPECT_TRUE(d().Logs().Contains("gdpr OnConsentInfoUpdated ContinueToApp"));
    d().Advance(1);
    EXPECT_EQ(loaderVisits, 1);
}

TEST_F(ConsentTest, AnswerBeforeTheWatchdogStopsIt) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    d().Advance(1);
    module.AnswerUpdate();
    // One second plus six runs well past the five-second limit, so a watchdog still alive would
    // have set the timeout flag.
    d().Advance(6);
    EXPECT_FALSE(gdpr()->timedOut);
    EXPECT_EQ(loaderVisits, 1);
}

TEST_F(ConsentTest, EveryModuleErrorOpensTheGame) {
    struct Case {
        const char* what;
        std::function<void(ScriptedConsentModule&)> answer;
        const char* line;
    };
    // Each answer function lets the earlier stages succeed and fails its own. Reaching the load
    // needs an available form, and reaching the show stage also needs the Required status.
    const Case cases[] = {
        {"update", [](auto& m) { m.AnswerUpdate(Failure("no network")); }, "gdpr OnConsentInfoUpdated error"},
        {"load",
         [](auto& m) {
             m.formAvailable = true;
             m.AnswerUpdate();
             m.AnswerLoad(Failure("no network"));
         },
         "gdpr OnLoadConsentForm error"},
        {"show",
         [](auto& m) {
             m.formAvailable = true;
             m.status = ConsentStatus::Required;
             m.AnswerUpdate();
             m.AnswerLoad();
             m.form->Dismiss(Failure("no network"));
         },
         "gdpr OnShowForm error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(1080, 1920);
        Register();
        // The counter belongs to the fixture and outlives Start, so without this reset the second
        // case would already count two visits.
        loaderVisits = 0;
        module = ScriptedConsentModule{};
        d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
        ASSERT_TRUE(Open(shared::Scenes::kConsent));
        c.answer(module);
        EXPECT_TRUE(d().Logs().Contains(c.line));
        EXPECT_TRUE(d().Logs().Contains("Code: 3, Message: no network"));
        d().Step();
        EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
        EXPECT_EQ(loaderVisits, 1);
    }
}

TEST_F(ConsentTest, WithoutAConsentModuleTheWatchdogOpensTheGame) {
    // Must come before Open, since the pointer is read when the scene is built. With no module
    // nothing can answer, and the timeout is the only way on.
    moduleInUse = nullptr;
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    d().Advance(5.2f);
    EXPECT_EQ(d().CurrentScene(), shared::Scenes::kLoader);
}

TEST_F(ConsentTest, SettingsButtonByStatus) {
    struct Case {
        ConsentStatus status;
        int shows;
        bool available;
    };
    // A form already answered is shown again from the settings, so the player can change the
    // choice. NotRequired loads a form but does not show it, and marks it unavailable.
    const Case cases[] = {{ConsentStatus::Required, 1, true},
                          {ConsentStatus::Obtained, 1, true},
                          {ConsentStatus::NotRequired, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ads::sdk::ConsentStatusName(c.status));
        Start(1080, 1920);
        Register();
        module = ScriptedConsentModule{};
        d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
        ASSERT_TRUE(Open(shared::Scenes::kConsent));
        // Ends the opening flow first, so that what follows comes from the settings button alone.
        module.AnswerUpdate();
        d().Step();
        // Set to the wrong value on purpose: the load answer has to correct it.
        GDPRController::isFormAvailable = !c.available;
        module.status = c.status;
        gdpr()->ShowFormFromSettings();
        module.AnswerLoad();
        EXPECT_EQ(module.form->shows, c.shows);
        EXPECT_EQ(GDPRController::isFormAvailable, c.available);
    }
    // A failed load is only written down.
    gdpr()->LoadConsentFormFromSettings();
    module.AnswerLoad(Failure("offline"));
    EXPECT_TRUE(d().Logs().Contains("gdpr OnLoadConsentForm error"));
    EXPECT_TRUE(d().Logs().Contains("Code: 3, Message: offline"));
}

TEST_F(ConsentTest, ASecondConsentSceneReplacesTheController) {
    d().Prefs().SetInt(GDPRController::userAgePrefsKey, 30);
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    module.AnswerUpdate();
    d().Step();
    // The first controller is long-lived and survives the scene change, so opening the scene again
    // briefly brings two together. The step lets the replacement finish.
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    d().Step();
    int controllers = 0;
    // Objects already marked for destruction can still be listed among the roots, so they are left
    // out of the count.
    for (auto& root : d().Engine().LongLived().Roots())
        if (root->GetComponent<GDPRController>() && !root->PendingDestroy())
            ++controllers;
    EXPECT_EQ(controllers, 1);
    // The replacement has sent its own request and needs its own answer. Two visits mean one for
    // each run of the flow, so the new controller does not inherit the finished state of the old
    // one.
    module.AnswerUpdate();
    d().Step();
    EXPECT_EQ(loaderVisits, 2);
}

TEST_F(ConsentTest, QuillmarkGetsTheActivity) {
    // The call list is static and other tests open this scene too, so it is emptied before the
    // scene makes its calls.
    consent::QuillmarkHelper::ForgetCalls();
    ASSERT_TRUE(Open(shared::Scenes::kConsent));
    // The order is part of the check: the instance is fetched before the settings call is made on
    // it.
    EXPECT_EQ(consent::QuillmarkHelper::Calls(), (std::vector<std::string>{"getInstance", "SetDMASettings"}));
    EXPECT_TRUE(d().Logs().Contains("SetDMASettings(currentActivity)"));
}

}  // namespace
}  // namespace consenttest
