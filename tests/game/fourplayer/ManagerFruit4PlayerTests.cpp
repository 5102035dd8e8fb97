// The flight entry points the race scene may call: each sends the pieces
// towards its player as after a hit, with no point given.
#include <gtest/gtest.h>

#include "RaceFixture.h"

namespace race_test {
namespace {

TEST_F(RaceTest, AFlightEntryPointFliesToItsPlayerWithoutAPoint) {
    StartMatch();
    M()->pogodioNeko = true;
    M()->AnimacijaDole();
    EXPECT_TRUE(M()->PogodioDole);
    const engine::Vector3 bottom = M()->Pozicija;
    ASSERT_TRUE(NextDeal());
    EXPECT_EQ(M()->brojPoenaDole, 0);

    M()->pogodioNeko = true;
    M()->AnimacijaGoreDesno();
    EXPECT_TRUE(M()->PogodioGoreDesno);
    EXPECT_NE(M()->Pozicija.y, bottom.y);
    ASSERT_TRUE(NextDeal());
    EXPECT_EQ(M()->brojPoenaGoreDesno, 0);
}

}  // namespace
}  // namespace race_test
