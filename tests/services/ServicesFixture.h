// Shared set-up of the services tests: a headless engine with a fresh data
// folder, a loopback server, the Firebase stand-in pointed at it, and helpers
// that let background work finish and the main thread take its results,
// blocking on the workers instead of sleeping.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ads/Komunikacija.h"
#include "backend/headless/HeadlessDriver.h"
#include "common/Settings.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/UserEarningsController.h"
#include "services/firebase/App.h"
#include "support/LoopbackServer.h"

class ServicesTest : public ::testing::Test {
protected:
    backend::HeadlessDriver driver;
    testsupport::LoopbackServer server;

    ServicesTest() { ResetProcessState(); }
    ~ServicesTest() override {
        firebase::App::Destroy();
        engine::MainThreadDispatcher::Clear();
        ResetProcessState();
    }

    static void ResetProcessState() {
        services::FirebaseCustomController::ResetStatics();
        services::ServiceHooks::Reset();
        ads::Komunikacija::isDefaultLocation = true;
        ads::Komunikacija::showEntryAdsFirstSession = false;
        ads::Komunikacija::revoke_consent_settings_required = false;
        common::Settings::Set(nlohmann::json::object());
    }

    firebase::AppOptions Options(const std::string& source = "") {
        firebase::AppOptions o;
        o.remoteConfig.dataDir = driver.DataDir();
        o.remoteConfig.source = source;
        o.remoteConfig.fetchTimeoutSeconds = 2;
        o.analytics.dataDir = driver.DataDir();
        // The game tells the client who the user is; these tests stand for an adult's device.
        o.analytics.audience = firebase::AnalyticsAudience::Adult;
        return o;
    }
    firebase::App& StartApp(firebase::AppOptions o) { return firebase::App::Create(std::move(o)); }

    /// Lets background work finish and hands its results to the main thread, frame by frame.
    bool Settle(const std::function<bool()>& done, int rounds = 20) {
        for (int i = 0; i < rounds; ++i) {
            if (auto* app = firebase::App::Get())
                app->WaitIdle();
            driver.Step();
            if (done())
                return true;
        }
        return done();
    }

    std::vector<nlohmann::json> AnalyticsLines() {
        if (auto* app = firebase::App::Get())
            app->GetAnalytics().Flush();
        std::vector<nlohmann::json> out;
        std::ifstream in(driver.DataDir() + "/analytics.jsonl");
        std::string line;
        while (std::getline(in, line))
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (auto& l : AnalyticsLines())
            if (l.contains("name"))
                names.push_back(l["name"]);
        return names;
    }
};
