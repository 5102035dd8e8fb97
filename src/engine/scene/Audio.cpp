/*
 * Starts and stops clips on the engine's audio device, keeping in `voice` the handle of the last
 * Play, with 0 for none; one-shots keep no handle, so Stop and IsPlaying do not reach them.
 */
#include "engine/scene/Audio.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void AudioSource::Start() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    if (clip.empty())
        return;
    auto& audio = Engine::Get().Audio();
    // The old voice is stopped first, since its handle is about to be overwritten.
    if (voice)
        audio.Stop(voice);
    voice = audio.Play(clip, volume, loop);
    Engine::Get().NoteSoundPlayed(clip);
}

void AudioSource::PlayOneShot(const std::string& otherClip, float volumeScale) {
    if (otherClip.empty())
        return;
    Engine::Get().Audio().Play(otherClip, volume * volumeScale, false);
    Engine::Get().NoteSoundPlayed(otherClip);
}

void AudioSource::Stop() {
    // With no engine current, only the handle is dropped.
    if (voice && Engine::Current())
        Engine::Get().Audio().Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const {
    return voice && Engine::Get().Audio().IsPlaying(voice);
}

float AudioListener::Volume() {
    return Engine::Get().ListenerVolume();
}

void AudioListener::SetVolume(float v) {
    Engine::Get().SetListenerVolume(std::clamp(v, 0.0f, 1.0f));
}

}  // namespace engine
