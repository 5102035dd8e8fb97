// The older video-ad component's entry points the older scenes still call: the
// Chartboost pair sets and clears the class-wide "a full-screen ad is on
// screen" flag the math tutorial reads; the checks of the gone networks answer
// no; the rest leave the flag as it is.
#include <gtest/gtest.h>

#include "ads/VideoReklame.h"
#include "backend/headless/HeadlessDriver.h"
#include "engine/scene/Scene.h"

namespace {
using ads::VideoReklame;

TEST(VideoReklame, TheChartboostPairSetsTheFlagAndTheRestLeaveIt) {
    backend::HeadlessDriver d;
    auto* video = d.Engine().LongLived().CreateObject("VideoReklame")->AddComponent<VideoReklame>();
    d.Step();
    VideoReklame::ReklamePrikazane = false;

    video->PrikazaoChartboost("location");
    EXPECT_TRUE(VideoReklame::ReklamePrikazane);
    video->Reinicijalizuj();
    video->PustiReklame();
    video->ReklameOdgledane();
    video->ReklamePrekinute();
    EXPECT_TRUE(VideoReklame::ReklamePrikazane);
    video->SklonioChartboost("location");
    EXPECT_FALSE(VideoReklame::ReklamePrikazane);

    EXPECT_FALSE(video->ProveriReklame(1));
    EXPECT_FALSE(video->ProveriAdColony(1));
    EXPECT_FALSE(video->ProveriEveryPlay());
    EXPECT_FALSE(video->ProveriTreci());
}

}  // namespace
