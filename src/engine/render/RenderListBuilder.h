// Collects what a frame draws from the enabled sprites, images, particles and
// labels, seen through the main camera, in drawing order: sorting layer, then
// order in layer, then far to near; ties keep the order in which they are
// collected (sprites, images, particles, labels, each in the order the
// components were enabled). Most frames draw in the order of the frame
// before, so that order is checked, in one pass, before anything is sorted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/FrameSnapshot.h"
#include "engine/render/RenderList.h"
#include "engine/render/StillPicture.h"
#include "engine/scene/TrackedList.h"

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
    /// Last steps before the list goes to the backend (after the screen layers added theirs):
    /// drops what an opaque rectangle hides and marks the items that have stayed still long
    /// enough to be shown from a picture (StillPicture).
    void Finish(RenderList& list);
    /// Keeps the frame the backend drew, to compare the next one with.
    void Remember(RenderList&& list);
    /// What the last frame handed to `Remember` painted, in window areas (a debug statistic).
    double DrawnScreens() const;
    /// Quads the last frame handed to `Remember` drew: the picture's copy and each item drawn
    /// apart from it, or every item without a picture (a debug statistic).
    int DrawnQuads() const;
    /// Items of the last finished frame left out because something opaque hid them.
    int HiddenItems() const { return hiddenItems; }
    /// Whether the last finished frame asked for the picture of its still items to be drawn again.
    bool PictureRedrawn() const { return still.Redrawn(); }

private:
    TrackedList<SpriteRenderer> sprites;
    TrackedList<Image> images;
    TrackedList<ParticleSystem> particleSystems;
    TrackedList<TextLabel> labels;
    std::vector<std::uint32_t> order;  // last frame's drawing order, as places in the collected items
    struct OrderKey {
        SortKey sorting;
        float depth;
    };
    std::vector<OrderKey> keys;  // this frame's items' sort keys, in the order they were collected
    // The item arrays of frames gone by, kept for the next frames to fill: a frame of many items
    // in a new array would have the allocator map fresh pages, and fault each of them in, every
    // frame (glibc maps anything over 32 MiB on its own).
    std::vector<DrawItem> spare, spareSorted;
    long sorts = 0;
    int hiddenItems = 0;
    FrameSnapshot last;  // the frame drawn before
    StillPicture still;
    long frames = 0;
};

}  // namespace engine
