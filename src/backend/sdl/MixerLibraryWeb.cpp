// SDL2_mixer in the browser build: linked in (a web page loads no libraries
// at run time), and SDL's one driver there, Web Audio, needs no hint. The page
// resumes the audio context at the player's first tap or key, as browsers
// start sound only after a gesture (see app/mainWeb.cpp).
#include "backend/sdl/MixerLibrary.h"

namespace backend {

const MixerApi* Mixer(std::string&) {
    static const MixerApi api{&::Mix_OpenAudio,   &::Mix_CloseAudio, &::Mix_AllocateChannels,
                              &::Mix_LoadWAV_RW,  &::Mix_FreeChunk,  &::Mix_PlayChannelTimed,
                              &::Mix_HaltChannel, &::Mix_Playing,    &::Mix_Volume};
    return &api;
}

bool ChooseAudioDriver() {
    return false;
}

}  // namespace backend
