// The consent module's text forms: the simulated module's settings force a
// status by its name, so every status has a name of its own and a value from
// outside the enum reads as "Unknown"; a form error reads as the module writes it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ads/sdk/ConsentModule.h"

namespace {
using namespace ads::sdk;

TEST(ConsentModule, EveryStatusHasANameOfItsOwnAndStrangersReadAsUnknown) {
    std::set<std::string> names;
    for (auto s : {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                   ConsentStatus::Obtained})
        names.insert(ConsentStatusName(s));
    EXPECT_EQ(names, (std::set<std::string>{"Unknown", "NotRequired", "Required", "Obtained"}));
    EXPECT_STREQ(ConsentStatusName(static_cast<ConsentStatus>(42)), "Unknown");
    EXPECT_EQ((FormError{2, "Form unavailable"}).ToString(), "Code: 2, Message: Form unavailable");
}

}  // namespace
