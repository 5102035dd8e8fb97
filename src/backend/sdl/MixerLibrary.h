// Where the sound device finds SDL2_mixer and which SDL sound driver it asks
// for. The desktop loads the mixer library at run time (MixerLibraryDesktop.cpp); the
// browser build links it in (MixerLibraryWeb.cpp).
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace backend {

/// The SDL2_mixer functions the device uses.
struct MixerApi {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
};

/// The mixer's functions, found once per process; null (and `error`) when it is missing or too old.
const MixerApi* Mixer(std::string& error);
/// Sets the SDL sound-driver hint where the platform needs one; true when the machine has no sound card.
bool ChooseAudioDriver();

}  // namespace backend
