// The sound device: clips play on mixer channels and are stopped by their
// voice; with no usable device the game stays silent after one log line.
#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace {

using backend::SdlAudio;

TEST(SdlAudioTest, ClipsPlayUntilStoppedAndVolumesApply) {
    SdlAudio audio;  // the test environment routes sound to SDL's dummy driver
    audio.Open();
    ASSERT_FALSE(audio.Silent());
    int voice = audio.Play("sounds/click", 0.5f, true);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.SetVoiceVolume(voice, 2.0f);  // clamped, not an error
    audio.SetMasterVolume(0.2f);
    EXPECT_TRUE(audio.IsPlaying(voice));

    int other = audio.Play("sounds/correct", 1.0f, false);
    EXPECT_GT(other, voice);
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Stop(voice);  // a second stop of the same voice does nothing

    engine::LogCapture logs;
    EXPECT_EQ(audio.Play("no/such/clip", 1.0f, false), 0);
    EXPECT_FALSE(audio.IsPlaying(0));
}

TEST(SdlAudioTest, WithoutADeviceTheGameRunsSilentAfterOneLogLine) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        engine::LogCapture logs;
        SdlAudio audio;
        EXPECT_EQ(audio.Play("click", 1.0f, false), 0);
        EXPECT_EQ(audio.Play("click", 1.0f, false), 0);
        EXPECT_TRUE(audio.Silent());
        EXPECT_FALSE(audio.IsPlaying(1));
        audio.SetMasterVolume(0.5f);
        EXPECT_EQ(logs.Count("the game runs silent"), 1);
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, nullptr, SDL_HINT_OVERRIDE);
}

}  // namespace
