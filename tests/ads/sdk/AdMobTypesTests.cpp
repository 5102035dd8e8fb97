// The AdMob values' text forms: the network settings name precision types by
// them and the request log writes the content rating, so every value has a
// name of its own, a value from outside the enum reads as the safe first one,
// and an error or a response reads in the SDK's own shape in a log line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/sdk/AdMobTypes.h"

namespace {
using namespace ads::sdk;

TEST(AdMobTypes, EveryValueHasANameOfItsOwnAndStrangersReadAsTheFirst) {
    std::set<std::string> ratings, precisions;
    for (auto r :
         {MaxAdContentRating::G, MaxAdContentRating::PG, MaxAdContentRating::T, MaxAdContentRating::MA})
        ratings.insert(MaxAdContentRatingName(r));
    for (auto p : {PrecisionType::Unknown, PrecisionType::Estimated, PrecisionType::PublisherProvided,
                   PrecisionType::Precise})
        precisions.insert(PrecisionTypeName(p));
    EXPECT_EQ(ratings, (std::set<std::string>{"G", "PG", "T", "MA"}));
    EXPECT_EQ(precisions.size(), 4u);
    EXPECT_STREQ(MaxAdContentRatingName(static_cast<MaxAdContentRating>(9)), "G");
    EXPECT_STREQ(PrecisionTypeName(static_cast<PrecisionType>(-1)), "Unknown");
}

TEST(AdMobTypes, ErrorsAndResponsesReadAsTheSdkWritesThem) {
    EXPECT_EQ((AdError{3, "com.google.android.gms.ads", "No fill."}).ToString(),
              "Code: 3, Domain: com.google.android.gms.ads, Message: No fill.");
    EXPECT_EQ((ResponseInfo{"r-1", "AdMobAdapter"}).ToString(),
              R"({ "Response ID": "r-1", "Mediation Adapter Class Name": "AdMobAdapter" })");
}

}  // namespace
