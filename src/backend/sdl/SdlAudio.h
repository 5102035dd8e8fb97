// Sound through SDL2_mixer: clips are loaded once and played on mixer
// channels; a voice id stays valid only while its channel still plays it.
// With no sound device the same class stays silent after one log line. The
// device opens after the first frame is shown, so start-up does not wait for it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

struct Mix_Chunk;

namespace backend {

struct MixerApi;

class SdlAudio : public engine::AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;
    /// Opens the sound device (once; the first sound does it too); on failure the device stays silent.
    void Open();
    bool Silent() const { return !open; }

private:
    Mix_Chunk* Chunk(const std::string& clip);
    int ChannelOf(int voice) const;
    void ApplyVolume(int channel, float volume);

    const MixerApi* mix = nullptr;  // SDL2_mixer, once the device is open
    bool tried = false;
    bool open = false;
    float master = 1;
    std::map<std::string, Mix_Chunk*> chunks;  // null for clips that failed to load
    std::vector<int> channelVoice;             // voice id playing on each channel
    std::vector<float> channelVolume;
    int nextVoice = 1;
};

}  // namespace backend
