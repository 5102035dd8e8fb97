// Which items go into the picture, and when it has to be drawn again.
#include "engine/render/StillPicture.h"

#include <algorithm>

namespace engine {

namespace {

// Frames an item must stay still before it joins the picture. Until it does, it is drawn every
// frame over the picture of what lies beneath it, and those pixels are painted twice: the duel's
// cards and question, which appear at once and then stay, were so drawn for three quarters of a
// second after each question (a drawn duel frame painted 1.43 windows, against 1.25 now). A third
// of a second still keeps what pulses or pops again soon out of the picture.
constexpr long kStillFrames = 20;
constexpr double kWorthCaching = 1.25;  // windows the picture must hold: showing it paints one
constexpr double kWorthGrowing = 0.25;  // windows more a new picture must hold to be drawn again
constexpr std::size_t kLookAhead = 8;   // items looked past to match one with the frame before

}  // namespace

void StillPicture::Align(const RenderList& list, const FrameSnapshot& last, long frame) {
    std::size_t n = list.items.size();
    std::vector<long> changed(n, frame);
    std::vector<Overdraw::Box> swept(n);
    std::vector<char> sweeping(n, 0);
    if (last.Remembered(list) && changedAt.size() == last.List().items.size()) {
        std::size_t m = changedAt.size(), j = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t found = m;
            for (std::size_t k = j; k < m && k < j + kLookAhead; ++k) {
                if (last.SameAt(list, i, k)) {
                    found = k;
                    break;
                }
            }
            if (found < m) {
                changed[i] = changedAt[found];
                swept[i] = sweptBox[found];
                sweeping[i] = isSweeping[found];
                j = found + 1;
            } else if (j < m && list.items[i].kind == last.List().items[j].kind) {
                // The same item, changed: it keeps the box it swept while moving.
                swept[i] = sweptBox[j];
                sweeping[i] = isSweeping[j];
                ++j;
            }
        }
    }
    changedAt = std::move(changed);
    sweptBox = std::move(swept);
    isSweeping = std::move(sweeping);
}

bool StillPicture::Close(const RenderList& list, std::vector<char>& mark, const std::vector<char>* keep) {
    std::size_t n = list.items.size();
    if (!boxesKnown) {
        boxes.resize(n);
        painted.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            painted[i] = Overdraw::PaintedBox(list, list.items[i], boxes[i]) ? 1 : 0;
            // What moves is taken to cover all it swept over lately, so that the picture does
            // not have to be drawn again each time it passes over something else.
            if (!moving[i]) {
                isSweeping[i] = 0;
            } else if (painted[i]) {
                if (isSweeping[i]) {
                    sweptBox[i] = sweptBox[i].Union(boxes[i]);
                }
                sweptBox[i] = isSweeping[i] ? sweptBox[i] : boxes[i];
                isSweeping[i] = 1;
                boxes[i] = sweptBox[i];
            }
        }
        boxesKnown = true;
    }
    std::vector<std::size_t> marked;
    for (std::size_t i = 0; i < n; ++i) {
        if (!mark[i] && painted[i]) {
            for (std::size_t j : marked) {
                if (boxes[j].Overlaps(boxes[i])) {
                    mark[i] = 1;
                    break;
                }
            }
            if (mark[i] && keep && (*keep)[i])
                return false;
        }
        if (mark[i] && painted[i])
            marked.push_back(i);
    }
    return true;
}

double StillPicture::AreaOf(const RenderList& list, const std::vector<char>& pick) {
    if (!areasKnown) {
        Overdraw::ItemAreas(list, areas);
        areasKnown = true;
    }
    double sum = 0;
    for (std::size_t i = 0; i < pick.size(); ++i)
        if (pick[i])
            sum += areas[i];
    return sum;
}

void StillPicture::Choose(RenderList& list, const FrameSnapshot& last, long frame) {
    std::size_t n = list.items.size();
    redrawn = false;
    boxesKnown = areasKnown = false;
    // What changed lately: each item is matched with the one it was in the frame before (items
    // come and go, so places shift), and carries that one's last change and swept box along.
    Align(list, last, frame);
    moving.assign(n, 0);
    bool anyStill = false, settled = false;
    for (std::size_t i = 0; i < n; ++i) {
        moving[i] = frame - changedAt[i] < kStillFrames ? 1 : 0;
        anyStill = anyStill || !moving[i];
        settled = settled || frame - changedAt[i] == kStillFrames;
    }
    double window = static_cast<double>(list.screenWidth) * static_cast<double>(list.screenHeight);

    // Can the picture drawn before still be shown? Its items must all be there, unchanged and in
    // order, and nothing outside it may lie under one of them.
    inPicture.assign(n, 0);
    bool keep = have && picture.Remembered(list);
    if (keep) {
        std::size_t j = 0, count = picture.List().items.size();
        for (std::size_t i = 0; i < n && j < count; ++i)
            if (picture.SameAt(list, i, j)) {
                inPicture[i] = 1;
                ++j;
            }
        keep = j == count;
    }
    // A new picture is weighed only when it could have become worth it: when one was lost, or
    // when something has just become still.
    bool lost = have && !keep;
    bool grows = false;
    if (keep) {
        live.assign(n, 0);
        bool anyLive = false;
        for (std::size_t i = 0; i < n; ++i) {
            live[i] = inPicture[i] ? 0 : 1;
            anyLive = anyLive || live[i];
        }
        keep = !anyLive || Close(list, live, &inPicture);
        lost = !keep;
        for (std::size_t i = 0; keep && settled && !grows && i < n; ++i)
            grows = !inPicture[i] && !moving[i];
    }
    if (!keep && !lost && !settled) {
        have = false;
    } else if (!keep || grows) {
        // A new picture of everything still, less what lies over something moving.
        if (!anyStill) {
            have = false;
        } else {
            live = moving;
            Close(list, live, nullptr);
            std::vector<char> still(n);
            for (std::size_t i = 0; i < n; ++i)
                still[i] = live[i] ? 0 : 1;
            double stillArea = window > 0 ? AreaOf(list, still) / window : 0;
            double shownArea = keep && window > 0 ? AreaOf(list, inPicture) / window : 0;
            if (keep && stillArea - shownArea < kWorthGrowing) {
                // Not worth drawing again for so little: the picture stays as it is.
            } else if (stillArea >= kWorthCaching) {
                inPicture = still;
                RenderList shown;
                shown.background = list.background;
                shown.view = list.view;
                shown.worldPerPixel = list.worldPerPixel;
                shown.screenWidth = list.screenWidth;
                shown.screenHeight = list.screenHeight;
                for (std::size_t i = 0; i < n; ++i)
                    if (still[i])
                        shown.items.push_back(list.items[i]);
                picture.Remember(std::move(shown));
                have = keep = true;
                ++version;
                redrawn = true;
            } else {
                have = keep = false;
            }
        }
    }
    list.usesPicture = have && keep;
    list.pictureVersion = version;
    for (std::size_t i = 0; i < n; ++i)
        list.items[i].inPicture = list.usesPicture && inPicture[i];
}

}  // namespace engine
