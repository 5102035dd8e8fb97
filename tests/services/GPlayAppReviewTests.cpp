// The review prompt on the timed desktop review service: the store-page
// fallback only for a settings request that failed or came back under 1.5 s,
// a second request abandoning the first, and the rating dialog a player
// answers with a star and Submit or with "Not now".
#include <gtest/gtest.h>

#include "backend/headless/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/GPlayAppReview.h"
#include "services/review/RatingDialog.h"
#include "services/review/SimulatedReviewService.h"
#include "support/GrownUp.h"

namespace {
using services::review::ReviewErrorCode;
using services::review::SimulatedReviewSettings;

class ReviewTest : public ::testing::Test {
protected:
    support::GrownUpHoldsTheDevice grownUp;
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

    /// A service that shows nothing, its launch taking `launchSeconds`.
    void Use(SimulatedReviewSettings s) {
        s.showDialog = false;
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

TEST_F(ReviewTest, StarsAndSubmitCloseTheDialogAndFinishTheFlow) {
    review->managerFactory = services::review::SimulatedReviewFactory(review, {.requestSeconds = 0.3f});
    auto* dialog = services::review::ShownRatingDialog(review->managerFactory);
    ASSERT_NE(dialog, nullptr);
    opened.clear();
    review->CallAppRate(true);
    d.Advance(0.5f);
    ASSERT_TRUE(dialog->Shown());
    EXPECT_TRUE(d.Engine().GameCovered());
    // Submit answers nothing before a star is chosen.
    d.TapAt(*dialog->SubmitPoint());
    d.Step();
    EXPECT_TRUE(dialog->Shown());
    const auto clicks = d.SoundsPlayed().size();
    d.TapAt(*dialog->StarPoint(4));
    d.Step();
    EXPECT_EQ(dialog->StarsChosen(), 4);
    EXPECT_GT(d.SoundsPlayed().size(), clicks);
    d.TapAt(*dialog->StarPoint(2));
    d.Step();
    EXPECT_EQ(dialog->StarsChosen(), 2);
    d.Advance(1.5f);
    d.TapAt(*dialog->SubmitPoint());
    d.Advance(0.2f);
    EXPECT_FALSE(dialog->Shown());
    EXPECT_TRUE(log.Contains("Review service: 2 stars given"));
    EXPECT_TRUE(log.Contains("CallAppRateCor finished :  : "));
    // The player spent time on a shown dialog: no store page after it.
    EXPECT_TRUE(opened.empty());
}

TEST_F(ReviewTest, NotNowClosesTheDialogAndQuickAnswersStillCountFromTheRequest) {
    review->managerFactory = services::review::SimulatedReviewFactory(review, {.requestSeconds = 0.2f});
    auto* dialog = services::review::ShownRatingDialog(review->managerFactory);
    opened.clear();
    review->CallAppRate(true);
    d.Advance(0.3f);
    ASSERT_TRUE(dialog->Shown());
    // Declined 0.3 s after the request: the flow ran too short to have been read, so the settings
    // request still opens the store page, as it would on the phone.
    d.TapAt(*dialog->NotNowPoint());
    d.Advance(0.2f);
    EXPECT_FALSE(dialog->Shown());
    EXPECT_TRUE(log.Contains("Review service: rating declined"));
    EXPECT_FALSE(opened.empty());
    EXPECT_FALSE(d.Engine().GameCovered());

    // The time the dialog stays open counts: declined after 2 s, nothing else opens.
    opened.clear();
    review->CallAppRate(true);
    d.Advance(2);
    ASSERT_TRUE(dialog->Shown());
    d.TapAt(*dialog->NotNowPoint());
    d.Advance(0.2f);
    EXPECT_FALSE(dialog->Shown());
    EXPECT_TRUE(opened.empty());
}

// An entry point the store's side may call: it opens nothing and shows nothing.
TEST_F(ReviewTest, LogRateImpressionDoesNothing) {
    review->LogRateImpression();
    d.Advance(1);
    EXPECT_TRUE(opened.empty());
}

}  // namespace
