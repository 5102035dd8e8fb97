// The services as the game sets them up, pointed at a local server: the remote
// values arrive and are applied, and a paid impression (reported the way the
// ad manager reports it) shows in analytics.jsonl and in the measurement
// upload; the same session for a 12-year-old writes and sends nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "ads/AdPlacementSettings.h"
#include "ads/Komunikacija.h"
#include "app/Services.h"
#include "backend/headless/HeadlessDriver.h"
#include "common/Settings.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/UserEarningsController.h"
#include "services/firebase/App.h"
#include "support/LoopbackServer.h"

namespace {
class ServicesJourney : public ::testing::Test {
protected:
    testsupport::LoopbackServer server;
    // Held by pointer so that the destructor can end the engine between the two stages of stopping
    // the services.
    std::unique_ptr<backend::HeadlessDriver> driver = std::make_unique<backend::HeadlessDriver>();
    ads::AdPlacementSettings& end = ads::AdPlacementSettings::Asset("AdPlacements/InterstitialEnd");
    // Taken before any remote value can arrive. It is initialised from `end`, so it must stay
    // declared after it.
    std::string endAsAuthored = end.GetJson();
    int adsStarted = 0;

    ServicesJourney() {
        services::FirebaseCustomController::ResetStatics();
        // The value of interstitial_end is itself JSON inside a string, hence the escaped quotes.
        // Every path other than /config.json, the measurement upload included, gets an empty 204.
        server.SetHandler([](const testsupport::SeenRequest& r) {
            if (r.path == "/config.json")
                return testsupport::LoopbackServer::Answer{
                    200, R"({"isDefaultLocation":"false","interstitial_end":"{\"timeBetweenAds\":30}"})"};
            return testsupport::LoopbackServer::Answer{204, ""};
        });
        common::Settings::Set({{"firebase",
                                {{"remoteConfig", {{"source", server.Url("/config.json")}}},
                                 {"analytics",
                                  {{"measurementUrl", server.Url("/mp/collect")},
                                   {"measurementId", "G-LOCAL"},
                                   {"apiSecret", "local-secret"}}}}}});
    }
    ~ServicesJourney() override {
        // The network threads stop before the engine's objects go, the networks after them.
        app::StopServiceThreads();
        // Reset by hand, since members are destroyed only after this body has run, which would be
        // after StopServices().
        driver.reset();
        app::StopServices();
        engine::MainThreadDispatcher::Clear();
        // The settings asset and the flag below outlive the fixture; without this the remote 30
        // seconds would carry over into later tests.
        end.LoadFromJson(endAsAuthored);
        ads::Komunikacija::isDefaultLocation = true;
        services::ServiceHooks::Reset();
        services::FirebaseCustomController::ResetStatics();
        common::Settings::Set(nlohmann::json::object());
    }

    void StartAndWaitForTheAds() {
        app::StartServices(driver->Engine());
        // Counted in place of the ad manager's start, which the set-up connected.
        services::ServiceHooks::SetAdsStarter([this] { ++adsStarted; });
        // Each round lets the network work finish, then steps a frame so that its results can be
        // handled on the main thread. The app may not exist yet in a round, and twenty rounds
        // bound the wait.
        for (int i = 0; i < 20 && adsStarted == 0; ++i) {
            if (auto* app = firebase::App::Get())
                app->WaitIdle();
            driver->Step();
        }
        ASSERT_EQ(adsStarted, 1);
    }
    // What the ad manager does with a paid impression of 60,000 micro-units.
    void PaidImpression() {
        services::FirebaseCustomController::instance->LogRoasEvent(
            "60000", "USD", "PRECISE", "ca-app-pub-0000000000000000/1000000002",
            "com.google.ads.mediation.admob.AdMobAdapter");
        // The float divisor matters: 60000 / 1000000.0f is 0.06, while whole-number division would
        // give 0.
        services::UserEarningsController::addNewUserEarningsEvent().Invoke(60000 / 1000000.0f, true);
        // Flushed here so that the tests can read the file and the server's requests straight
        // afterwards, without waiting.
        firebase::App::Get()->GetAnalytics().Flush();
    }
    // Names in file order, with user properties marked by a prefix. If the file does not exist the
    // loop never runs and the list is empty, which is what the child's session expects.
    std::vector<std::string> Lines() {
        std::vector<std::string> names;
        std::ifstream in(driver->DataDir() + "/analytics.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            auto j = nlohmann::json::parse(line);
            names.push_back(j.contains("name") ? j["name"].get<std::string>()
                                               : "property " + j["property"].get<std::string>());
        }
        return names;
    }
    // Filtered by path, so the fetch of /config.json does not count as an upload.
    std::vector<nlohmann::json> Uploads() {
        std::vector<nlohmann::json> out;
        for (auto& r : server.Requests())
            if (r.path == "/mp/collect")
                out.push_back(nlohmann::json::parse(r.body));
        return out;
    }
};
}  // namespace

TEST_F(ServicesJourney, RemoteValuesApplyAndAPaidImpressionIsReported) {
    StartAndWaitForTheAds();
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
    EXPECT_EQ(end.timeBetweenAds, 30.0f);
    PaidImpression();
    // Five lines but four uploaded events: the property is a line of its own in the file, while
    // the upload carries it under user_properties.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"paid_ad_impression", "property total_rev_property",
                                                 "ltv_0005", "ltv_total", "ltv_adrevenue"}));
    auto uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["events"].size(), 4u);
    EXPECT_EQ(uploads[0]["events"][0]["params"]["network"], "com.google.ads.mediation.admob.AdMobAdapter");
    EXPECT_EQ(uploads[0]["user_properties"]["total_rev_property"]["value"], "0.06");
}

TEST_F(ServicesJourney, ATwelveYearOldsSessionWritesAndSendsNothing) {
    // Stored before the services start, so the age is already there when they are set up.
    driver->Prefs().SetInt("userAgePrefsKey", 12);
    StartAndWaitForTheAds();
    PaidImpression();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Uploads().empty());
    // The earnings are still added up on the device, so the empty file and upload lists do not
    // come from an impression that never happened.
    EXPECT_FLOAT_EQ(services::UserEarningsController::UserTotalEarningsInUsDollars(), 0.06f);
}

TEST_F(ServicesJourney, InAWindowRemoteValuesStartOnceTheFirstFrameIsDrawnAndStillArrive) {
    app::StartServicesAroundFirstFrame(driver->Engine());
    services::ServiceHooks::SetAdsStarter([this] { ++adsStarted; });
    EXPECT_NE(app::ConsentModule(), nullptr) << "the consent scene is built with the module";
    driver->Step();
    EXPECT_EQ(services::FirebaseCustomController::instance, nullptr) << "the first frame is drawn without it";
    EXPECT_EQ(firebase::App::Get(), nullptr);
    // The waiting loop is repeated here because StartAndWaitForTheAds() would also call
    // StartServices(), and this test starts them the other way.
    for (int i = 0; i < 20 && adsStarted == 0; ++i) {
        if (auto* app = firebase::App::Get())
            app->WaitIdle();
        driver->Step();
    }
    ASSERT_EQ(adsStarted, 1);
    EXPECT_NE(services::FirebaseCustomController::instance, nullptr);
    EXPECT_FALSE(ads::Komunikacija::isDefaultLocation);
    EXPECT_EQ(end.timeBetweenAds, 30.0f);
}
