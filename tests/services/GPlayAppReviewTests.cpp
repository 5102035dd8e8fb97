// The review prompt on the timed desktop review service: the store-page
// fallback only for a settings request that failed or came back under 1.5 s,
// and a second request abandoning the first.
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/GPlayAppReview.h"
#include "services/review/SimulatedReviewService.h"

namespace {
using services::review::ReviewErrorCode;
using services::review::SimulatedReviewSettings;

class ReviewTest : public ::testing::Test {
protected:
    backend::HeadlessDriver d;
    engine::LogCapture log;
    std::vector<std::string> opened;
    services::GPlayAppReview* review = nullptr;

    void SetUp() override {
        engine::Application::SetOpenUrlHandler([this](const std::string& url) { opened.push_back(url); });
        review =
            d.Engine().LongLived().CreateObject("GPlayAppReview")->AddComponent<services::GPlayAppReview>();
        review->storePageUrl = "https://store.example/details?id=game";
        d.Step();
    }
    void TearDown() override { engine::Application::SetOpenUrlHandler(nullptr); }

    void Use(SimulatedReviewSettings s) {
        review->managerFactory = services::review::SimulatedReviewFactory(review, s);
    }
    /// Runs one request to its end and says whether the store page opened.
    bool StorePageOpened(bool fromSettings) {
        opened.clear();
        review->CallAppRate(fromSettings);
        d.Advance(5);
        return !opened.empty();
    }
};

TEST_F(ReviewTest, FromSettingsAFlowBackInUnderOneAndAHalfSecondsOpensTheStorePage) {
    Use({.requestSeconds = 0.4f, .launchSeconds = 1.0f});
    EXPECT_TRUE(StorePageOpened(true));
    EXPECT_TRUE(log.Contains("CallAppRateCor finished :  : "));
    Use({.requestSeconds = 0.6f, .launchSeconds = 1.0f});
    EXPECT_FALSE(StorePageOpened(true));
}

TEST_F(ReviewTest, ErrorsFallBackToTheStorePageOnlyFromSettings) {
    Use({.requestError = ReviewErrorCode::ErrorRequestingFlow});
    EXPECT_TRUE(StorePageOpened(true));
    EXPECT_TRUE(log.Contains("requestFlowOperation error : ErrorRequestingFlow"));
    EXPECT_FALSE(StorePageOpened(false));

    Use({.launchError = ReviewErrorCode::ErrorLaunchingFlow});
    EXPECT_TRUE(StorePageOpened(true));
    EXPECT_TRUE(log.Contains("launchFlowOperation error : ErrorLaunchingFlow"));
    EXPECT_FALSE(StorePageOpened(false));

    // The menus' case: a fast flow opens nothing either.
    Use({.requestSeconds = 0, .launchSeconds = 0});
    EXPECT_FALSE(StorePageOpened(false));
}

TEST_F(ReviewTest, TwoCallsInARowRunOnlyTheSecondToItsEnd) {
    Use({.requestSeconds = 0.5f, .launchSeconds = 1.5f});
    review->CallAppRate(false);
    d.Advance(0.2f);
    review->CallAppRate(false);
    d.Advance(5);
    EXPECT_EQ(log.Count("CallAppRateCor called"), 2);
    EXPECT_EQ(log.Count("CallAppRateCor finished"), 1);
}

TEST_F(ReviewTest, UnknownErrorNamesMeanNoError) {
    EXPECT_EQ(services::review::ReviewErrorCodeFromName("Nonsense"), ReviewErrorCode::NoError);
    EXPECT_EQ(services::review::ReviewErrorCodeFromName("PlayStoreNotFound"),
              ReviewErrorCode::PlayStoreNotFound);
}
}  // namespace
