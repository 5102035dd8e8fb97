// Sound sources and the global listener volume. Sources play clips (resource
// paths) through the backend's audio device.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Start() override;
    void OnDisable() override;
    void Play();
    void PlayOneShot(const std::string& otherClip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

private:
    int voice = 0;
};

class AudioListener {
public:
    /// Master volume 0 to 1 applied to every source.
    static float Volume();
    static void SetVolume(float v);
};

}  // namespace engine
