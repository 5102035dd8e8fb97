// Collects what a frame draws from the enabled sprites, images, particles and
// labels, seen through the main camera, in drawing order: sorting layer, then
// order in layer, then far to near; ties keep the order in which the
// components were enabled.
#pragma once

#include <vector>

#include "engine/RenderList.h"

namespace engine {

class Camera;
class Image;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;

class RenderListBuilder {
public:
    /// Adds an enabled drawing component to the frame's list, or removes it.
    void Track(SpriteRenderer* sprite, bool on);
    void Track(Image* image, bool on);
    void Track(ParticleSystem* particles, bool on);
    void Track(TextLabel* label, bool on);
    /// The particle systems drawn, which the engine also moves on each frame.
    const std::vector<ParticleSystem*>& ParticleSystems() const { return particleSystems; }
    /// The sorted list for a screen of `width` x `height` pixels.
    RenderList Build(const Camera* camera, int width, int height) const;

private:
    std::vector<SpriteRenderer*> sprites;
    std::vector<Image*> images;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TextLabel*> labels;
};

}  // namespace engine
