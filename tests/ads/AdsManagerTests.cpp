// The ad manager on the scripted networks: the request configuration by age,
// Yandex's consent, one unit per ad unit ID, the show answers, reload on
// close, mute while a full-screen ad is up, and the paid-impression report.
#include "AdsOrchestrationFixture.h"
#include "ads/BannerAdObject.h"

using namespace ads_test;
using ads::AdType;
using ads::GameAdInfo;
namespace sdk = ads::sdk;

TEST_F(AdsOrchestrationTest, TheRequestConfigurationFollowsTheStoredAge) {
    struct Case {
        int age;
        bool underAge;
        std::optional<bool> childTag;
        std::optional<sdk::MaxAdContentRating> rating;
        const char* line;
    };
    // The ages sit on both sides of each boundary: 13 and 15 give PG, 16 and 17 give T, and 18 and
    // 19 give no rating. The 12 row sets the child tag and carries no rating.
    const Case cases[] = {
        {19, false, std::nullopt, std::nullopt, "GDPR_TAG MobileAds setting ads for regular users---> "},
        {12, true, true, std::nullopt, "GDPR_TAG MobileAds setting ads for child treatment---> "},
        {13, false, std::nullopt, sdk::MaxAdContentRating::PG,
         "GDPR_TAG MobileAds setting ads for child treatment---> MaxAdContentRating.PG"},
        {15, false, std::nullopt, sdk::MaxAdContentRating::PG,
         "GDPR_TAG MobileAds setting ads for child treatment---> MaxAdContentRating.PG"},
        {16, false, std::nullopt, sdk::MaxAdContentRating::T,
         "GDPR_TAG MobileAds setting ads for child treatment---> MaxAdContentRating.T"},
        {17, false, std::nullopt, sdk::MaxAdContentRating::T,
         "GDPR_TAG MobileAds setting ads for child treatment---> MaxAdContentRating.T"},
        {18, false, std::nullopt, std::nullopt, "GDPR_TAG MobileAds setting ads for regular users---> "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        age = c.age;
        underAge = c.underAge;
        // Wiped for each row, or the child tag set for age 12 could still be there when the 13 row
        // expects none.
        admob.configuration = {};
        log.Clear();
        manager->InitAdsOnFirebaseDone();
        EXPECT_EQ(admob.configuration.tagForChildDirectedTreatment, c.childTag);
        EXPECT_EQ(admob.configuration.maxAdContentRating, c.rating);
        EXPECT_TRUE(log.Contains("GDPR_TAG  InitAdsManager UserAge--->  " + std::to_string(c.age)));
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_TRUE(
            log.Contains(std::string("GDPR_TAG User is under age---> ") + (c.underAge ? "True" : "False")));
    }
}

TEST_F(AdsOrchestrationTest, WithYandexServingOnlyConsentIsGivenAndItsUnitsAreLoaded) {
    // False makes Yandex the serving network; the AdMob side must then see neither a configuration
    // line nor a load.
    ads::Komunikacija::isDefaultLocation = false;
    StartAds();
    EXPECT_EQ(yandex.consent, std::optional<bool>(true));
    // Not set at all, which differs from being set to false.
    EXPECT_EQ(yandex.ageRestricted, std::nullopt);
    EXPECT_FALSE(log.Contains("GDPR_TAG MobileAds"));
    EXPECT_EQ(admob.interstitialLoads.size(), 0u);
    // Entry and end placements on Yandex; the app-open one has no Yandex type.
    EXPECT_EQ(yandex.interstitials.size(), 2u);
    // Two units from three placements: the fixture gives the app-open placement the Yandex type
    // None, and no unit is made for that type.
    EXPECT_EQ(manager->UnitCount(), 2u);
}

TEST_F(AdsOrchestrationTest, OnYandexAChildIsAgeRestrictedAndGivesNoConsentWhileOthersAreAsBefore) {
    struct Case {
        int age;
        bool underAge;
        std::optional<bool> consent, ageRestricted;
    };
    // An age of -1 with the under-age flag set is treated like a child of 12. For 14 and 19 the
    // age restriction is left unset rather than set to false.
    const Case cases[] = {{12, true, false, true},
                          {-1, true, false, true},
                          {14, false, true, std::nullopt},
                          {19, false, true, std::nullopt}};
    ads::Komunikacija::isDefaultLocation = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        age = c.age;
        underAge = c.underAge;
        // Both are emptied before each row because the rows for 14 and 19 expect the restriction
        // to stay unset after rows that set it.
        yandex.consent.reset();
        yandex.ageRestricted.reset();
        manager->InitAdsOnFirebaseDone();
        EXPECT_EQ(yandex.consent, c.consent);
        EXPECT_EQ(yandex.ageRestricted, c.ageRestricted);
        EXPECT_FALSE(log.Contains("GDPR_TAG MobileAds"));
    }
}

TEST_F(AdsOrchestrationTest, WhileTheAgeQuestionWaitsNothingIsRequestedThenTheAnswersRulesComeFirst) {
    bool awaited = true;
    // Asked through a callable that reads the local flag, so the test can end the wait halfway
    // without wiring the manager again.
    manager->services.ageAwaited = [&] { return awaited; };
    StartAds();
    GameAdInfo any("ca-app-pub-1/0000000003", AdType::Interstitial, 0);
    // A direct request is held back like the start-up ones: it makes no load and no unit either.
    manager->LoadAd(&any);
    EXPECT_EQ(admob.interstitialLoads.size() + admob.appOpenLoads.size(), 0u);
    EXPECT_EQ(manager->UnitCount(), 0u);
    // Still equal to a default-built configuration, so no age rule was applied on a guess while
    // the answer was pending.
    EXPECT_EQ(admob.configuration, sdk::RequestConfiguration{});

    // A child answers: the child's configuration is in force before the first load.
    awaited = false;
    age = 8;
    underAge = true;
    manager->OnUserAgeKnown();
    EXPECT_EQ(admob.configuration.tagForChildDirectedTreatment, std::optional<bool>(true));
    // The configuration is already in place when OnUserAgeKnown returns, while the load count is
    // still 0; that gap is what proves the order.
    EXPECT_EQ(admob.interstitialLoads.size(), 0u);
    d.Advance(4.5f);
    // Entry and end placements, both requested after the child's rules took effect.
    EXPECT_EQ(admob.interstitialLoads.size(), 2u);
}

TEST_F(AdsOrchestrationTest, AdsLoadedUnderAnotherConfigurationAreLoadedAgainOnceTheAgeIsKnown) {
    StartAds();
    ASSERT_EQ(admob.interstitialLoads.size(), 2u);
    // The loads must be answered first, so that there are finished ads, fetched under the settings
    // for age 19, to throw away.
    auto loaded = FillInterstitials();
    ASSERT_EQ(loaded.size(), 2u);
    age = 12;
    underAge = true;
    manager->OnUserAgeKnown();
    EXPECT_EQ(admob.configuration.tagForChildDirectedTreatment, std::optional<bool>(true));
    for (const auto& ad : loaded)
        EXPECT_EQ(ad->destroys, 1);
    // Two loads at start plus one new load for each of the two destroyed ads makes 4.
    EXPECT_EQ(admob.interstitialLoads.size(), 4u);
    // The same age once more changes nothing.
    manager->OnUserAgeKnown();
    EXPECT_EQ(admob.interstitialLoads.size(), 4u);
}

// Both networks: a child's age told once changes the requests with one line; told again, nothing.
class SameAgeToldAgain : public AdsOrchestrationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SameAgeToldAgain, LogsAndReloadsNothing) {
    const bool admobServes = GetParam();
    ads::Komunikacija::isDefaultLocation = admobServes;
    StartAds();
    // Summing the counters of both networks lets the same checks serve either parameter value.
    auto requests = [&] { return admob.interstitialLoads.size() + yandex.interstitials.size(); };
    const std::size_t atStart = requests();
    // Stops the test if nothing was requested; with 0 at the start, the later comparison with 2 *
    // atStart would pass without proving anything.
    ASSERT_GT(atStart, 0u);
    age = 9;
    underAge = true;
    // Drops the lines written at start-up, so the count below covers the age change alone.
    log.Clear();
    manager->OnUserAgeKnown();
    const char* line = admobServes ? "GDPR_TAG MobileAds setting ads for child treatment---> "
                                   : "GDPR_TAG Yandex setting ads for an age-restricted user---> ";
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_EQ(requests(), 2 * atStart) << "every unit loaded again under the child's rules";

    log.Clear();
    manager->OnUserAgeKnown();
    manager->OnUserAgeKnown();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(requests(), 2 * atStart);
    // Repeating the age must also leave the Yandex flags as the first call set them, not clear or
    // flip them.
    if (!admobServes) {
        EXPECT_EQ(yandex.ageRestricted, std::optional<bool>(true));
        EXPECT_EQ(yandex.consent, std::optional<bool>(false));
    }
}

// Bool() runs the test with false and true; the naming function turns these into Yandex and AdMob
// in the test names.
INSTANTIATE_TEST_SUITE_P(Networks, SameAgeToldAgain, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AdMob" : "Yandex";
                         });

TEST_F(AdsOrchestrationTest, AClosedInterstitialIsReloadedAndTheGameMutedWhileItIsUp) {
    StartAds();
    ASSERT_EQ(admob.interstitialLoads.size(), 2u);
    auto ads = FillInterstitials();
    // Set to a known level first, so the return to 1 after closing shows that the volume was
    // restored.
    engine::AudioListener::SetVolume(1);
    std::vector<bool> answers;
    manager->ShowAd(&*orchestration->interstitialInfo, [&](bool ok) { answers.push_back(ok); });
    // Loads are answered in the order they were made, so index 0 is the entry ad and index 1 the
    // end placement's ad, which interstitialInfo stands for.
    Open(*ads[1]);
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    EXPECT_TRUE(ads::VideoReklame::ReklamePrikazane);
    // The answer arrives once the ad has opened; the caller does not wait for the player to close
    // it.
    EXPECT_EQ(answers, std::vector<bool>{true});
    Close(*ads[1]);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    // Two loads at start plus one for the closed ad. The ID below shows that the end placement was
    // the one asked for again.
    EXPECT_EQ(admob.interstitialLoads.size(), 3u);
    EXPECT_EQ(admob.interstitialLoads.back().adUnitId, end.adUnitID);
}

TEST_F(AdsOrchestrationTest, ABannerThatReportsClosedIsNotReloaded) {
    GameAdInfo banner("ca-app-pub-1/0000000009", AdType::RegularBanner, 0);
    manager->InitAdsOnFirebaseDone();
    manager->LoadAd(&banner);
    ASSERT_EQ(admob.banners.size(), 1u);
    // Taken after the first load, so the later comparison counts only loads caused by the close
    // event.
    const int loads = admob.banners[0]->loads;
    // The banner raises the same full-screen events as an interstitial, so the unit's type must
    // decide whether a close leads to a reload.
    OnNetworkThread([&] { admob.banners[0]->onAdFullScreenContentOpened.Raise(); });
    OnNetworkThread([&] { admob.banners[0]->onAdFullScreenContentClosed.Raise(); });
    d.Step(2);
    EXPECT_EQ(admob.banners[0]->loads, loads);
    manager->HideBannerAd(banner);
    EXPECT_FALSE(admob.banners[0]->visible);
}

TEST_F(AdsOrchestrationTest, ShowingWhatWasNeverLoadedAnswersFalseBeforeTheErrorLine) {
    GameAdInfo never("ca-app-pub-1/0000000077", AdType::Interstitial, 0);
    std::size_t linesAtAnswer = 0;
    bool answer = true;
    manager->ShowAd(&never, [&](bool ok) {
        answer = ok;
        // Remembers how many lines existed when the answer came; the line at that index is then
        // the first one logged after it.
        linesAtAnswer = log.Lines().size();
    });
    EXPECT_FALSE(answer);
    // Must hold before indexing, since linesAtAnswer would otherwise be one past the last line.
    ASSERT_GT(log.Lines().size(), linesAtAnswer);
    EXPECT_EQ(log.Lines()[linesAtAnswer].text,
              "Ad not found in dictionary, it was either destroyed or load was not called");

    // The load is requested but not answered, so the unit exists without an ad. That is a
    // different case from the unknown ID above and logs a different line.
    manager->LoadAd(&never);
    manager->ShowAd(&never, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(log.Contains("Ad was not loaded, so we couldn't show it"));

    // No placement: logged, and the callback is not called.
    bool called = false;
    // A caller that passes null gets no answer at all, so it must not wait for one.
    manager->ShowAd(nullptr, [&](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("AdsManager, ShowAd gameAdInfo je null"));
}

TEST_F(AdsOrchestrationTest, OneUnitPerAdUnitIdAndNoneForNoneOrUnknownTypes) {
    GameAdInfo a("shared-id", AdType::Interstitial, 0);
    GameAdInfo b("shared-id", AdType::Interstitial, 30);
    GameAdInfo none("none-id", AdType::None, 0);
    GameAdInfo unknown("odd-id", static_cast<AdType>(42), 0);
    manager->LoadAd(&a);
    manager->LoadAd(&b);
    manager->LoadAd(&none);
    manager->LoadAd(&unknown);
    manager->LoadAd(nullptr);
    EXPECT_EQ(manager->UnitCount(), 1u);
    // The first request for an ID fixes the unit's settings: it keeps the interval 0 from a, and
    // the 30 in b is not taken over.
    EXPECT_EQ(manager->Unit("shared-id")->GameAdInfo().timeBetweenAds, 0.0f);
}

TEST_F(AdsOrchestrationTest, APaidImpressionGoesToTheReportAsDecimalMicrosAndToEarningsInUnits) {
    StartAds();
    auto ads = FillInterstitials();
    OnNetworkThread([&] {
        // Raised on the entry placement's ad, which is why the report below carries the ID of
        // start.
        ads[0]->onAdPaid.Raise(sdk::AdValue{1234567, "USD", sdk::PrecisionType::Precise});
    });
    EXPECT_TRUE(roas.empty());  // not on the network's thread
    // The report is made on the main thread, so it appears only after frames have run.
    d.Step(2);
    ASSERT_EQ(roas.size(), 1u);
    EXPECT_EQ(roas[0], "1234567|USD|Precise|" + start.adUnitID + "|com.example.Adapter");
    ASSERT_EQ(earnings.size(), 1u);
    // Earnings are in whole currency units: 1234567 micros / 1000000 = 1.234567. The report keeps
    // the undivided number as text.
    EXPECT_FLOAT_EQ(earnings[0], 1.234567f);
    EXPECT_TRUE(log.Contains("AdsManager, adPaidEvent fired for gameAdInfo--> " + start.adUnitID +
                             "with value--> 1234567"));
}

TEST_F(AdsOrchestrationTest, DestroyAllAdsLeavesNothingToShow) {
    StartAds();
    FillInterstitials();
    // Entry, end and app-open. The app-open unit counts although its load was not answered.
    ASSERT_EQ(manager->UnitCount(), 3u);
    manager->DestroyAllAds();
    EXPECT_EQ(manager->UnitCount(), 0u);
    bool answer = true;
    // The orchestration still holds the placement's info after its unit is gone, so showing it is
    // a lookup that fails and answers false.
    manager->ShowAd(&*orchestration->interstitialInfoEntry, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(log.Contains("Ad not found in dictionary, it was either destroyed or load was not called"));
}
