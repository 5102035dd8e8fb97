// The start-up chain against a real server: answers in both document shapes,
// a silent server, an error answer, no network at all, partial placement
// values, values kept from an earlier run, a second controller, a failed
// dependency check, and the paid-impression report with its age rule.
#include "ServicesFixture.h"
#include "engine/scene/GameObject.h"

using services::FirebaseCustomController;

namespace {
// Drives the controller's start-up chain frame by frame against a loopback server and checks what
// reaches the consent switches, the two placements and the ads starter. The usual path is to
// choose the server's answer, call StartApp, then AddController, then RunChain, which returns once
// the ads have started or a failed dependency check has been logged. The switches and the
// controller's instance are process-wide statics, while the data folder belongs to the driver, so
// a later run inside one test begins with fresh statics yet still finds the values stored before.
ads::AdPlacementSettings Placement(const std::string& key, const std::string& unit) {
    ads::AdPlacementSettings p;
    p.remoteConfigId = key;
    p.uniqueId = key;
    p.adUnitID = unit;
    p.adUnitYandexID = "R-M-" + unit;
    p.adType = ads::AdType::Interstitial;
    p.adTypeYandex = ads::AdType::YandexInterstitial;
    return p;
}
}  // namespace

class FirebaseStartTest : public ServicesTest {
protected:
    ads::AdPlacementSettings start = Placement("interstitial_start", "ca-app-pub-1/1");
    ads::AdPlacementSettings end = Placement("interstitial_end", "ca-app-pub-1/2");
    int adsStarted = 0;

    // Runs after the base constructor has reset the hooks, so the counting starter stays in place.
    FirebaseStartTest() {
        services::ServiceHooks::SetAdsStarter([this] { ++adsStarted; });
    }

    // The controller is given pointers to the fixture's own placements, so published values show
    // up directly in start and end. It is created among the long-lived objects, not in a scene.
    FirebaseCustomController* AddController(const std::string& name = "FirebaseCustomController") {
        auto* c = driver.Engine().LongLived().CreateObject(name)->AddComponent<FirebaseCustomController>();
        c->adsPlacaments = {&start, &end};
        return c;
    }
    /// A fresh process state, as at the start of a later run (the data folder stays).
    void NewRun() {
        firebase::App::Destroy();
        ResetProcessState();
        adsStarted = 0;
        // ResetProcessState has just reset the hooks, so the counting starter has to be installed
        // again after it.
        services::ServiceHooks::SetAdsStarter([this] { ++adsStarted; });
    }
    /// Runs the whole chain once in a new run against the server as it is now.
    bool RunAgain() {
        StartApp(Options(server.Url("/c")));
        // The run number goes into the name, which keeps this object distinct from the controller
        // of the first run.
        AddController("Controller of run " + std::to_string(++runs));
        return RunChain();
    }
    int runs = 0;
    bool RunChain() {
        // Both ends of the chain count as finished: the ads started, or the dependency check
        // failed. If neither comes within Settle's 20 rounds the result is false.
        return Settle([this] { return adsStarted > 0 || driver.Logs().Contains("Could not resolve"); });
    }
    // Compares the switches with the values ResetProcessState sets, and one field of each
    // placement with what Placement authored.
    void ExpectDefaults() {
        EXPECT_TRUE(ads::Komunikacija::isDefaultLocation);
        EXPECT_FALSE(ads::Komunikacija::showEntryAdsFirstSession);
        EXPECT_FALSE(ads::Komunikacija::revoke_consent_settings_required);
        EXPECT_EQ(start.adUnitID, "ca-app-pub-1/1");
        EXPECT_EQ(end.adType, ads::AdType::Interstitial);
    }
};

TEST_F(FirebaseStartTest, PlainObjectAnswerIsAppliedAndTheAdsStart) {
    // The answer mixes the accepted forms: switches as the strings "false" and "1" or as a real
    // boolean, and placements as a JSON string or as a nested object.
    server.Answer200(R"({"isDefaultLocation":"false","showEntryAdsFirstSession":true,
                         "revoke_consent_settings_required":"1",
                         "interstitial_start":"{\"adUnitID\":\"ca-app-pub-9/9\",\"timeBetweenAds\":45}",
                         "interstitial_end":{"adType":3}})");
    StartApp(Options(server.Url("/config.json")));
    AddController();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(adsStarted, 1);
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
    EXPECT_TRUE(ads::Komunikacija::showEntryAdsFirstSession);
    EXPECT_TRUE(ads::Komunikacija::revoke_consent_settings_required);
    EXPECT_EQ(start.adUnitID, "ca-app-pub-9/9");
    EXPECT_EQ(start.timeBetweenAds, 45.0f);
    // Members missing from a published value stay as authored. Only the AdMob unit and the
    // interval were sent for start, and only the type for end.
    EXPECT_EQ(start.adUnitYandexID, "R-M-ca-app-pub-1/1");
    EXPECT_EQ(end.adType, ads::AdType::RewardedVideo);
    EXPECT_EQ(end.adUnitID, "ca-app-pub-1/2");
    auto& lines = driver.Logs();
    EXPECT_TRUE(lines.Contains("canInitialize: True"));
    EXPECT_TRUE(lines.Contains("Fetching data..."));
    EXPECT_TRUE(lines.Contains("RUN FIREBASE"));
    EXPECT_FALSE(FirebaseCustomController::canInitialize);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(FirebaseStartTest, ClientFetchResponseShapeIsUnderstood) {
    // The values sit under "entries" here instead of at the top level. The second placement is
    // absent from them and must stay enabled.
    server.Answer200(R"({"entries":{"isDefaultLocation":"false","interstitial_end":"{\"isEnabled\":false}"},
                         "state":"UPDATE","templateVersion":"7"})");
    StartApp(Options(server.Url("/v1/projects/p/namespaces/firebase:fetch")));
    AddController();
    ASSERT_TRUE(RunChain());
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
    EXPECT_FALSE(end.isEnabled);
    EXPECT_TRUE(start.isEnabled);
}

TEST_F(FirebaseStartTest, ASwitchThatIsNotABooleanKeepsItsDefaultWithOneLine) {
    // Every switch is published with a value that is not a boolean; AdMob keeps serving.
    server.Answer200(R"({"isDefaultLocation":[1],"showEntryAdsFirstSession":"maybe",
                         "revoke_consent_settings_required":{"on":true}})");
    StartApp(Options(server.Url("/config.json")));
    AddController();
    ASSERT_TRUE(RunChain());
    ExpectDefaults();
    // One line each for the array, the word "maybe" and the object. Being a string is not what
    // gets a value refused, since "false" and "1" are accepted in the tests above.
    EXPECT_EQ(driver.Logs().Count("is not a boolean"), 3);
    EXPECT_EQ(adsStarted, 1);
}

TEST_F(FirebaseStartTest, FailedFetchesLeaveTheDefaultsAndStillStartTheAds) {
    // Each source prepares the server for its case and returns the address or path to fetch from;
    // the last three leave the server alone.
    struct Case {
        const char* what;
        std::function<std::string(testsupport::LoopbackServer&)> source;
    };
    std::vector<Case> cases = {
        {"500",
         [](auto& s) {
             s.AnswerStatus(500);
             return s.Url("/c");
         }},
        {"silent server",
         [](auto& s) {
             // The request stays unanswered, so the fetch can end only by its timeout. Release,
             // called after each case, lifts the hold.
             s.Hold();
             return s.Url("/c");
         }},
        {"not JSON",
         [](auto& s) {
             s.Answer200("<html>oops</html>");
             return s.Url("/c");
         }},
        {"no source", [](auto&) { return std::string(); }},
        {"nothing listening", [](auto&) { return std::string("http://127.0.0.1:1/c"); }},
        {"missing file", [](auto&) { return std::string("/nonexistent/faceoff/config.json"); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts adsStarted back to 0; otherwise RunChain would return at once on the count left by
        // the case before.
        NewRun();
        auto o = Options(c.source(server));
        // Replaces the fixture's 2 seconds, so the silent server costs little time.
        o.remoteConfig.fetchTimeoutSeconds = 0.3;
        StartApp(o);
        auto* controller = AddController("Controller " + std::string(c.what));
        ASSERT_TRUE(RunChain());
        EXPECT_EQ(adsStarted, 1);
        // The cases share one data folder, but none of them delivers usable values, so there is
        // nothing stored to show up here in place of the defaults.
        ExpectDefaults();
        server.Release();
        firebase::App::Destroy();
        engine::GameObject::Destroy(controller->GetGameObject());
        driver.Step();
    }
}

TEST_F(FirebaseStartTest, OnePublishedMemberChangesOnlyThatMember) {
    server.Answer200(R"({"interstitial_start":"{\"adTypeYandex\":0}"})");
    std::string before = start.GetJson();
    StartApp(Options(server.Url("/c")));
    AddController();
    ASSERT_TRUE(RunChain());
    // Comparing the whole document with one member edited also catches a change in a field this
    // test does not name. Both sides are parsed, so formatting and key order do not matter.
    auto was = nlohmann::json::parse(before);
    was["adTypeYandex"] = 0;
    EXPECT_EQ(nlohmann::json::parse(start.GetJson()), was);
}

TEST_F(FirebaseStartTest, BrokenPlacementValueIsLoggedAndKeepsTheAuthoredValues) {
    // The outer document is valid and only the string inside interstitial_start fails to parse.
    // The failure stays with that placement, and the switch next to it is still applied.
    server.Answer200(R"({"interstitial_start":"{adUnitID: oops","isDefaultLocation":"false"})");
    std::string before = start.GetJson();
    StartApp(Options(server.Url("/c")));
    AddController();
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(start.GetJson(), before);
    EXPECT_TRUE(driver.Logs().Contains("placement JSON refused"));
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
    EXPECT_EQ(adsStarted, 1);
}

TEST_F(FirebaseStartTest, ValuesActivatedInAnEarlierRunHoldWhenTheFetchFails) {
    server.Answer200(R"({"isDefaultLocation":"false","interstitial_end":"{\"adUnitID\":\"remote\"}"})");
    StartApp(Options(server.Url("/c")));
    AddController();
    ASSERT_TRUE(RunChain());

    // A later run: the server is down, the placements are back as authored.
    NewRun();
    // NewRun does not touch the placements. Without this line the last check would pass on the
    // value left over from the first run instead of the stored one.
    end = Placement("interstitial_end", "ca-app-pub-1/2");
    server.AnswerStatus(503);
    ASSERT_TRUE(RunAgain());
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
    EXPECT_EQ(end.adUnitID, "remote");
}

TEST_F(FirebaseStartTest, NoChangeAnswerKeepsTheValuesInForce) {
    server.Answer200(R"({"isDefaultLocation":"false"})");
    StartApp(Options(server.Url("/c")));
    AddController();
    ASSERT_TRUE(RunChain());
    NewRun();
    server.Answer200(R"({"state":"NO_CHANGE"})");
    ASSERT_TRUE(RunAgain());
    // NewRun set the switch back to true and the second answer carries no values, so false can
    // only come from what the first run stored.
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
}

TEST_F(FirebaseStartTest, SecondControllerDestroysItselfAndStartsNothing) {
    server.Answer200("{}");
    StartApp(Options(server.Url("/c")));
    AddController();
    // No frame runs between the two creations, unlike the next test, where the first chain has
    // finished before the other controller appears.
    auto* second = AddController("SecondController");
    EXPECT_TRUE(driver.Logs().Contains("canInitialize setuje na false: True"));
    // The condition is never met, so all five rounds run and a chain that started by mistake has
    // time to show itself.
    Settle([] { return false; }, 5);
    // Creating the twin clears the switch before the first one starts, so nothing starts at all.
    EXPECT_TRUE(driver.Logs().Contains("canInitialize: False"));
    EXPECT_EQ(adsStarted, 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_NE(FirebaseCustomController::instance, second);
    EXPECT_EQ(driver.Find("SecondController"), nullptr);
}

TEST_F(FirebaseStartTest, SecondControllerInALaterSceneStartsNothing) {
    server.Answer200("{}");
    StartApp(Options(server.Url("/c")));
    auto* first = AddController();
    ASSERT_TRUE(RunChain());
    AddController("LaterController");
    Settle([] { return false; }, 3);
    // Still 1 and not 0 as in the test above: the first chain had completed before the late
    // controller was added, and it is not repeated.
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(FirebaseCustomController::instance, first);
    EXPECT_EQ(driver.Find("LaterController"), nullptr);
}

TEST_F(FirebaseStartTest, FailedDependencyCheckStopsTheChain) {
    server.Answer200(R"({"isDefaultLocation":"false"})");
    auto o = Options(server.Url("/c"));
    o.dependencyCheckFails = true;
    StartApp(o);
    AddController();
    // RunChain succeeds here on the logged failure, as the starter is never called. The request
    // count of 0 below shows that the check comes before the fetch.
    ASSERT_TRUE(RunChain());
    EXPECT_TRUE(driver.Logs().Contains("Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_EQ(adsStarted, 0);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_TRUE(ads::Komunikacija::isDefaultLocation);
}

TEST_F(FirebaseStartTest, PaidImpressionIsReportedWithItsFiveParametersButNotForAChild) {
    // Neither a config source nor RunChain is needed, because the report is called directly on the
    // controller.
    StartApp(Options());
    auto* c = AddController();
    c->LogRoasEvent("1234567", "EUR", "PRECISE", "ca-app-pub-1/1", "GoogleAdapter");
    EXPECT_TRUE(
        driver.Logs().Contains("LogRoasEvent valuemicros: 1234567 :currency  EUR :precision PRECISE "
                               ":adunitid ca-app-pub-1/1 :adapterClassName GoogleAdapter"));
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "paid_ad_impression");
    // The values are written as strings, the amount included, and the adapter class name is stored
    // under "network".
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"valuemicros", "1234567"},
                                                  {"currency", "EUR"},
                                                  {"precision", "PRECISE"},
                                                  {"adunitid", "ca-app-pub-1/1"},
                                                  {"network", "GoogleAdapter"}}));

    // With an age of 12 in the preferences the call must write and log nothing. The log is cleared
    // first, so the earlier report's line cannot be found in it.
    driver.Prefs().SetInt("userAgePrefsKey", 12);
    driver.Logs().Clear();
    c->LogRoasEvent("5", "USD", "ESTIMATED", "u", "a");
    // AnalyticsLines reads the whole file again, so 1 means that only the first report is there.
    EXPECT_EQ(AnalyticsLines().size(), 1u);
    EXPECT_FALSE(driver.Logs().Contains("LogRoasEvent"));
}
