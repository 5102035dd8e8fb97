// SDL2_mixer loaded at run time on the desktop: it pulls in a dozen codec
// libraries that the first frame need not wait for, and a machine without it
// still plays the game, silent.
#include "backend/sdl/MixerLibrary.h"

#include <SDL.h>

#include <unistd.h>

#include "engine/platform/SharedLibrary.h"

namespace backend {

// The library stays loaded until the process ends: its codec libraries do not all survive unloading.
const MixerApi* Mixer(std::string& error) {
    static MixerApi api;
    static bool tried = false, loaded = false;
    static std::string failure;
    if (!tried) {
        tried = true;
        loaded = engine::LoadLibrary(
            "SDL2_mixer", {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"},
            [](void* library, std::string& missing) {
                return engine::FindFunction(library, "Mix_OpenAudio", api.OpenAudio, missing) &&
                       engine::FindFunction(library, "Mix_CloseAudio", api.CloseAudio, missing) &&
                       engine::FindFunction(library, "Mix_AllocateChannels", api.AllocateChannels, missing) &&
                       engine::FindFunction(library, "Mix_LoadWAV_RW", api.LoadWAV_RW, missing) &&
                       engine::FindFunction(library, "Mix_FreeChunk", api.FreeChunk, missing) &&
                       engine::FindFunction(library, "Mix_PlayChannelTimed", api.PlayChannelTimed, missing) &&
                       engine::FindFunction(library, "Mix_HaltChannel", api.HaltChannel, missing) &&
                       engine::FindFunction(library, "Mix_Playing", api.Playing, missing) &&
                       engine::FindFunction(library, "Mix_Volume", api.Volume, missing);
            },
            failure);
    }
    if (!loaded)
        error = failure;
    return loaded ? &api : nullptr;
}

bool ChooseAudioDriver() {
    // Without a sound card ALSA can only fail, and its device watcher then holds up
    // the exit by a tenth of a second; a sound server may still be there.
    const bool noCard = access("/dev/snd", F_OK) != 0;
    if (!SDL_GetHint(SDL_HINT_AUDIODRIVER) && noCard)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
    return noCard;
}

}  // namespace backend
