/*
 * Turns keyframed curves into changes on transforms and colours. AddClip stores a clip and a state
 * that points at it; Play picks the one state that runs, and Advance moves its time and wraps it.
 * Play, Advance and Sample all hand the state to Apply, which evaluates each curve and writes the
 * value to the object or a child. Time, speed and wrap mode live in the state, so playback never
 * alters the clip.
 */
#include "engine/time/Animation.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Keys must be in ascending time, as nothing here sorts them. With keys (0 s, 0) and (2 s, 10), t
// = 0.5 gives u = 0.25, eased to 0.15625, so the value is 1.5625. Two keys at one time make a
// jump: the earlier one's value holds at that exact time, and the later one's leads on from there.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty())
        return 0;
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1;
            u = u * u * (3 - 2 * u);  // ease in and out
            return Lerp(a.value, b.value, u);
        }
    }
    return keys.back().value;
}

// Appends without looking for an earlier curve of the same property and path; Apply goes in order,
// so the later one wins. Returns the clip so that calls can be chained.
AnimationClip& AnimationClip::Curve(AnimProperty property, std::vector<Keyframe> keys, std::string path) {
    curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

void Animation::AddClip(AnimationClip clip) {
    std::string name = clip.name;
    clips[name] = std::move(clip);
    AnimationState& s = states[name];
    // Map nodes don't move, so this pointer holds as more clips are added. Adding a clip under a
    // known name replaces its content in place; the state keeps its time and speed but takes the
    // new wrap mode.
    s.clip = &clips[name];
    s.wrapMode = s.clip->wrapMode;
}

AnimationState* Animation::State(const std::string& name) {
    auto it = states.find(name);
    return it == states.end() ? nullptr : &it->second;
}

// The name is checked first, so an unknown one leaves the current clip running. Applying at once
// shows the starting pose without waiting for the next Advance.
bool Animation::Play(const std::string& name) {
    auto it = states.find(name);
    if (it == states.end()) {
        Log::Warning("Animation '" + name + "' not found on '" + GetGameObject()->Name() + "'");
        return false;
    }
    for (auto& [n, s] : states)
        s.playing = false;
    AnimationState& s = it->second;
    s.playing = true;
    s.time = s.speed < 0 ? s.clip->length : 0;
    lastPlayed = name;
    Apply(s);
    return true;
}

void Animation::Stop() {
    for (auto& [n, s] : states)
        s.playing = false;
}

bool Animation::IsPlaying() const {
    for (auto& [n, s] : states)
        if (s.playing)
            return true;
    return false;
}

bool Animation::IsPlaying(const std::string& name) const {
    auto it = states.find(name);
    return it != states.end() && it->second.playing;
}

void Animation::Sample(const std::string& name) {
    if (auto s = State(name))
        Apply(*s);
}

void Animation::Advance(float dt) {
    for (auto& [n, s] : states) {
        if (!s.playing)
            continue;
        float len = s.clip->length;
        s.time += dt * s.speed;
        switch (s.wrapMode) {
            case WrapMode::Once:
            case WrapMode::ClampForever:
                if (s.time >= len || s.time <= 0) {
                    s.time = s.time >= len ? len : 0;
                    Apply(s);  // the last pose stays
                    // ClampForever stays playing and writes its end pose again on each Advance, so
                    // IsPlaying remains true until Stop or another Play.
                    if (s.wrapMode == WrapMode::Once)
                        s.playing = false;
                    continue;
                }
                break;
            case WrapMode::Loop:
                // The inner fmod can be negative when playing backwards; adding len brings it into
                // range. With len 2, a time of -0.5 becomes 1.5.
                if (len > 0)
                    s.time = std::fmod(std::fmod(s.time, len) + len, len);
                break;
            case WrapMode::PingPong:
                if (len > 0) {
                    float p = std::fmod(std::fmod(s.time, 2 * len) + 2 * len, 2 * len);
                    s.time = p;  // kept in 0..2len; sampled below as a reflection
                }
                break;
        }
        Apply(s);
    }
}

void Animation::Apply(const AnimationState& s) {
    float len = s.clip->length;
    float t = s.time;
    // The second half of the period runs back: with length 2, a time of 3 samples the curves at 1.
    if (s.wrapMode == WrapMode::PingPong && t > len)
        t = 2 * len - t;
    GameObject* self = GetGameObject();
    for (const auto& curve : s.clip->curves) {
        GameObject* target = curve.path.empty() ? self : self->FindPath(curve.path);
        if (!target)
            continue;
        float v = curve.Evaluate(t);
        Transform& tr = target->GetTransform();
        // Read afresh for each curve, so that a PosY curve keeps the x a PosX curve has just set.
        Vector3 p = tr.LocalPosition(), sc = tr.LocalScale(), e = tr.LocalEulerAngles();
        switch (curve.property) {
            case AnimProperty::PosX:
                p.x = v;
                tr.SetLocalPosition(p);
                break;
            case AnimProperty::PosY:
                p.y = v;
                tr.SetLocalPosition(p);
                break;
            case AnimProperty::PosZ:
                p.z = v;
                tr.SetLocalPosition(p);
                break;
            case AnimProperty::ScaleX:
                sc.x = v;
                tr.SetLocalScale(sc);
                break;
            case AnimProperty::ScaleY:
                sc.y = v;
                tr.SetLocalScale(sc);
                break;
            case AnimProperty::ScaleZ:
                sc.z = v;
                tr.SetLocalScale(sc);
                break;
            case AnimProperty::RotZ:
                e.z = v;
                tr.SetLocalEulerAngles(e);
                break;
            case AnimProperty::ColorR:
            case AnimProperty::ColorG:
            case AnimProperty::ColorB:
            case AnimProperty::ColorA: {
                // One colour curve drives whichever of the three components the target has, one
                // channel at a time.
                auto set = [&](Color& c) {
                    if (curve.property == AnimProperty::ColorR)
                        c.r = v;
                    if (curve.property == AnimProperty::ColorG)
                        c.g = v;
                    if (curve.property == AnimProperty::ColorB)
                        c.b = v;
                    if (curve.property == AnimProperty::ColorA)
                        c.a = v;
                };
                if (auto sr = target->GetComponent<SpriteRenderer>())
                    set(sr->color);
                if (auto tl = target->GetComponent<TextLabel>())
                    set(tl->color);
                if (auto im = target->GetComponent<Image>())
                    set(im->color);
                break;
            }
        }
    }
}

}  // namespace engine
