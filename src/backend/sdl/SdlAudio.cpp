// SDL2_mixer sound device. The mixer library is found only when the device
// opens (MixerLibrary): on the desktop it pulls in a dozen codec libraries
// that the first frame need not wait for, and a machine without it still
// plays the game, silent.
#include "backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "backend/sdl/MixerLibrary.h"
#include "engine/platform/Log.h"
#include "engine/storage/Resources.h"

namespace backend {

namespace {

constexpr int kChannels = 24;

/// Sound libraries under SDL (ALSA above all) print pages of errors to stderr when
/// there is no sound card; the one log line below says it better.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved = dup(2);
        int devnull = open("/dev/null", O_WRONLY);
        if (saved >= 0 && devnull >= 0)
            dup2(devnull, 2);
        if (devnull >= 0)
            close(devnull);
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved >= 0) {
            dup2(saved, 2);
            close(saved);
        }
    }

private:
    int saved = -1;
};

}  // namespace

void SdlAudio::Open() {
    if (tried)
        return;
    tried = true;
    const bool noCard = ChooseAudioDriver();
    // The device first: with none there is no need for the mixer library at all.
    std::string error;
    bool ok;
    {
        QuietStderr quiet;
        ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // SDL reports only the last driver it tried (often a missing PipeWire
        // library), which reads like a broken install; say what is really missing.
        if (!ok && noCard)
            error = std::string(
                        "No sound card and no sound server (PulseAudio or PipeWire) "
                        "answered (") +
                    SDL_GetError() + ")";
        else if (!ok)
            error = std::string("No sound device could be opened (") + SDL_GetError() + ")";
        else if (!(mix = Mixer(error)))
            ok = false;
        else if (!(ok = mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0))
            error = std::string("No sound device (") + SDL_GetError() + ")";
    }
    if (!ok) {
        engine::Log::Warning(error + "; the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    mix->AllocateChannels(kChannels);
    channelVoice.assign(kChannels, 0);
    channelVolume.assign(kChannels, 1.0f);
}

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    if (!open)
        return;
    mix->HaltChannel(-1);
    for (auto& [path, chunk] : chunks)
        if (chunk)
            mix->FreeChunk(chunk);
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    auto it = chunks.find(clip);
    if (it != chunks.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    std::string file = engine::Resources::ResolveSound(clip);
    if (!file.empty()) {
        chunk = mix->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk)
            engine::Log::Warning("Sound " + file + " could not be read: " + SDL_GetError());
    }
    chunks[clip] = chunk;
    return chunk;
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop) {
    Open();
    if (!open)
        return 0;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk)
        return 0;
    int channel = mix->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels)
        return 0;
    int voice = nextVoice++;
    channelVoice[channel] = voice;
    ApplyVolume(channel, volume);
    return voice;
}

int SdlAudio::ChannelOf(int voice) const {
    if (voice <= 0)
        return -1;
    auto it = std::find(channelVoice.begin(), channelVoice.end(), voice);
    return it == channelVoice.end() ? -1 : static_cast<int>(it - channelVoice.begin());
}

void SdlAudio::ApplyVolume(int channel, float volume) {
    channelVolume[channel] = std::clamp(volume, 0.0f, 1.0f);
    float v = channelVolume[channel] * std::clamp(master, 0.0f, 1.0f);
    mix->Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudio::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel < 0)
        return;
    mix->HaltChannel(channel);
    channelVoice[channel] = 0;
}

bool SdlAudio::IsPlaying(int voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && mix->Playing(channel) != 0;
}

void SdlAudio::SetVoiceVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        ApplyVolume(channel, volume);
}

void SdlAudio::SetMasterVolume(float volume) {
    master = volume;
    if (!open)
        return;
    for (int c = 0; c < kChannels; ++c)
        if (channelVoice[c])
            ApplyVolume(c, channelVolume[c]);
}

}  // namespace backend
