// Chooses the items of a frame that a backend draws once into a picture of the
// window and then shows from it, frame after frame: a software rasteriser pays
// for every pixel of every layer, and most of a screen (backgrounds, panels,
// cards under a dimming overlay) stays still while a few things move. An item
// joins the picture once it has stayed still for a while; it stays out when it
// lies over something that moves, since it must be drawn after that. Drawing
// the items in the picture first and the others after it shows every pixel as
// drawing them all in order would: wherever an item outside the picture and
// one in it overlap, the one in the picture comes first in the order.
#pragma once

#include <vector>

#include "engine/render/FrameSnapshot.h"
#include "engine/render/Overdraw.h"
#include "engine/render/RenderList.h"

namespace engine {

class StillPicture {
public:
    /// Marks the items of `list` that the picture shows (`frame` counts the frames; `last` is the
    /// frame drawn before).
    void Choose(RenderList& list, const FrameSnapshot& last, long frame);
    /// Whether the last frame chosen asked for the picture to be drawn again.
    bool Redrawn() const { return redrawn; }

private:
    /// Marks `live` the items that lie over an earlier live item; false if that marks one of
    /// `keep` (which must stay out of it).
    void Align(const RenderList& list, const FrameSnapshot& last, long frame);
    bool Close(const RenderList& list, std::vector<char>& live, const std::vector<char>* keep);
    double AreaOf(const RenderList& list, const std::vector<char>& pick);

    FrameSnapshot picture;  // the items the picture shows, in order
    bool have = false;
    long version = 0;
    bool redrawn = false;
    std::vector<long> changedAt;          // the frame each item last changed in
    std::vector<Overdraw::Box> sweptBox;  // what each moving item covered since it began to move
    std::vector<char> isSweeping;
    // Per frame, reused: what moves, what is in the picture, the items' boxes and areas.
    std::vector<char> moving, inPicture, live;
    std::vector<Overdraw::Box> boxes;
    std::vector<char> painted;
    std::vector<double> areas;
    bool boxesKnown = false, areasKnown = false;
};

}  // namespace engine
