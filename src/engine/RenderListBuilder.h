// Collects what a frame draws from the enabled sprites, images, particles and
// labels, seen through the main camera, in drawing order: sorting layer, then
// order in layer, then far to near; ties keep the order in which they are
// collected (sprites, images, particles, labels, each in the order the
// components were enabled). Most frames draw in the order of the frame
// before, so that order is checked, in one pass, before anything is sorted.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/RenderList.h"
#include "engine/TrackedList.h"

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
    const TrackedList<ParticleSystem>& ParticleSystems() const { return particleSystems; }
    /// Closes the holes left by removed components (between frames).
    void Compact();
    /// The sorted list for a screen of `width` x `height` pixels. The order found for the last
    /// frame is checked first and only sorted again when something changed it.
    RenderList Build(const Camera* camera, int width, int height);
    /// Frames whose drawing order had to be sorted again (a debug statistic).
    long Sorts() const { return sorts; }

private:
    TrackedList<SpriteRenderer> sprites;
    TrackedList<Image> images;
    TrackedList<ParticleSystem> particleSystems;
    TrackedList<TextLabel> labels;
    std::vector<std::uint32_t> order;  // last frame's drawing order, as places in the collected items
    long sorts = 0;
};

}  // namespace engine
