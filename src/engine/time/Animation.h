// Named animation clips of keyframed position, scale, turn and colour, played on
// an object and its children. Clips wrap once, loop, ping-pong or hold their
// last frame; a negative speed plays backwards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

enum class AnimProperty { PosX, PosY, PosZ, ScaleX, ScaleY, ScaleZ, RotZ, ColorR, ColorG, ColorB, ColorA };

struct Keyframe {
    float time;
    float value;
};

struct AnimationCurve {
    std::string path;  // child path from the animated object, empty for itself
    AnimProperty property;
    std::vector<Keyframe> keys;
    /// Value at `t`, smooth between keys and held beyond the ends.
    float Evaluate(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;

    /// Adds a curve that moves, scales, turns or colours the target between keys.
    AnimationClip& Curve(AnimProperty property, std::vector<Keyframe> keys, std::string path = "");
};

struct AnimationState {
    const AnimationClip* clip = nullptr;
    float time = 0;
    float speed = 1;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;
    float NormalizedTime() const { return clip && clip->length > 0 ? time / clip->length : 0; }
    void SetNormalizedTime(float n) {
        if (clip)
            time = n * clip->length;
    }
};

class Animation : public Component {
public:
    void AddClip(AnimationClip clip);
    /// Plays a clip from its start (from its end when its speed is negative);
    /// any other clip stops. An unknown name is logged.
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    /// State of a clip (speed, time, wrap), or null for an unknown name.
    AnimationState* State(const std::string& name);
    const std::string& LastPlayed() const { return lastPlayed; }

    /// Advances playing clips by `dt` and applies them (called by the engine).
    void Advance(float dt);
    /// Applies a clip at its current time without advancing it.
    void Sample(const std::string& name);

private:
    void Registration(bool on) override;
    void Apply(const AnimationState& state);
    std::map<std::string, AnimationClip> clips;
    std::map<std::string, AnimationState> states;
    std::string lastPlayed;
};

}  // namespace engine
