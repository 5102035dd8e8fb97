// What a player's eye checks on a frame, for the scene tests: the labels and
// buttons on show, where they lie on screen in pixels, and whether a label's
// text is still the English one. Label sizes are estimated from their text
// (about half a line height per Latin letter, a full one per CJK character),
// since the headless driver draws nothing; the estimate is generous enough
// to catch a label that leaves the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Rendering.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"

namespace support {

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
    bool Overlaps(const Box& o, float slack = 1) const {
        return minX + slack < o.maxX && o.minX + slack < maxX && minY + slack < o.maxY &&
               o.minY + slack < maxY;
    }
    /// Wholly outside the screen: not seen at all (a panel that slid away).
    bool Outside(float width, float height) const {
        return maxX <= 0 || maxY <= 0 || minX >= width || minY >= height;
    }
    bool Inside(float width, float height, float slack = 1) const {
        return minX >= -slack && minY >= -slack && maxX <= width + slack && maxY <= height + slack;
    }
};

/// The object's name with its parents', so that objects of the same name tell apart.
inline std::string PathOf(const engine::GameObject* o) {
    std::string path = o->Name();
    for (const engine::GameObject* p = o->Parent(); p; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

/// The screen box of a local rectangle of `size` around `center` on `o`.
inline Box ScreenBox(const engine::GameObject* o, engine::Vector2 size, engine::Vector2 center = {}) {
    engine::Camera* cam = engine::Camera::Main();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    if (!cam)
        return {};
    const auto& world = o->GetTransform().World();
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            engine::Vector3 local{center.x + sx * size.x, center.y + sy * size.y, 0};
            engine::Vector3 s = cam->WorldToScreenPoint(world.MultiplyPoint(local));
            b.minX = std::min(b.minX, s.x);
            b.maxX = std::max(b.maxX, s.x);
            b.minY = std::min(b.minY, s.y);
            b.maxY = std::max(b.maxY, s.y);
        }
    return b;
}

/// A disc of `radius` around a local `center` on `o`, on screen: its centre and radius in pixels.
struct Disc {
    float x = 0, y = 0, radius = 0;
    Box Bounds() const { return {x - radius, y - radius, x + radius, y + radius}; }
};
inline Disc ScreenDisc(const engine::GameObject* o, float radius, engine::Vector2 center = {}) {
    Box middle = ScreenBox(o, {}, center);
    // A diameter's screen box has the diameter's screen length as its diagonal, whatever the turn.
    Box diameter = ScreenBox(o, {0, 2 * radius}, center);
    return {middle.minX, middle.minY, std::hypot(diameter.Width(), diameter.Height()) * 0.5f};
}

/// Whether a character is drawn a full line height wide: CJK ideographs, kana,
/// Hangul and the full-width forms (not the Arabic presentation forms near them).
inline bool IsWide(char32_t c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF60);
}

/// Width of one line of `text` in line heights, estimated.
inline float LineWidth(const std::string& line) {
    float w = 0;
    for (std::size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + static_cast<std::size_t>(k) < line.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]) & 0x3F);
        w += IsWide(code) ? 1.0f : (c == ' ' ? 0.28f : 0.56f);
        i += static_cast<std::size_t>(n);
    }
    return w;
}

/// The estimated screen box of a label's text; `inkOnly` leaves out the room
/// above the first line's letters and below the last one's that every line keeps.
inline Box LabelBox(const engine::TextLabel* label, bool inkOnly = false) {
    float size = label->fontSize;
    float width = 0;
    int lines = 0;
    std::string rest = label->text;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('\n', start);
        std::string line = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        float w = LineWidth(line) * size;
        if (label->maxWidth > 0 && w > label->maxWidth) {
            lines += static_cast<int>(std::ceil(w / label->maxWidth));
            w = label->maxWidth;
        } else {
            ++lines;
        }
        width = std::max(width, w);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    float height = static_cast<float>(lines) * size * label->lineSpacing;
    if (inkOnly)
        height -= 0.24f * size;
    // As the renderer places it: aligned within the wrap width around the object.
    float box = label->maxWidth > 0 ? label->maxWidth * 0.5f : 0.0f;
    float cx = label->align == engine::TextAlign::Left    ? -box + width * 0.5f
               : label->align == engine::TextAlign::Right ? box - width * 0.5f
                                                          : 0.0f;
    float cy = label->verticalAlign == engine::TextVerticalAlign::Top      ? -height * 0.5f
               : label->verticalAlign == engine::TextVerticalAlign::Bottom ? height * 0.5f
                                                                           : 0.0f;
    return ScreenBox(label->GetGameObject(), {width, height}, {cx, cy});
}

/// Height of one line of the label on screen, in pixels.
inline float LinePixels(const engine::TextLabel* label) {
    Box b = ScreenBox(label->GetGameObject(), {0, label->fontSize});
    return std::max(b.Height(), b.Width());
}

inline void Walk(engine::GameObject* o, const std::function<void(engine::GameObject*)>& visit) {
    if (!o->ActiveInHierarchy())
        return;
    visit(o);
    for (const auto& child : o->Children())
        Walk(child.get(), visit);
}

inline void WalkScene(engine::Scene& scene, const std::function<void(engine::GameObject*)>& visit) {
    for (const auto& root : scene.Roots())
        Walk(root.get(), visit);
}

/// Labels a player can read: on shown objects, enabled, with some text and not see-through.
inline std::vector<engine::TextLabel*> ShownLabels(engine::Scene& scene) {
    std::vector<engine::TextLabel*> found;
    WalkScene(scene, [&](engine::GameObject* o) {
        for (const auto& c : o->Components())
            if (auto* l = dynamic_cast<engine::TextLabel*>(c.get()))
                if (l->Enabled() && !l->text.empty() && l->color.a > 0.05f)
                    found.push_back(l);
    });
    return found;
}

struct ShownButton {
    engine::GameObject* object;
    Box box;
    int layer;  // the sorting layer of its face, so buttons behind a dialog are told apart
    /// A round button (an engine button picked by a sphere): `box` bounds its disc of `radius`.
    bool round = false;
    float radius = 0;

    float CenterX() const { return (box.minX + box.maxX) * 0.5f; }
    float CenterY() const { return (box.minY + box.maxY) * 0.5f; }
    /// Whether the two tap areas share more than `slack` pixels, discs judged as discs.
    bool Overlaps(const ShownButton& o, float slack = 1) const {
        if (!round && !o.round)
            return box.Overlaps(o.box, slack);
        if (round && o.round)
            return std::hypot(CenterX() - o.CenterX(), CenterY() - o.CenterY()) + slack < radius + o.radius;
        const ShownButton& disc = round ? *this : o;
        const Box& rect = round ? o.box : box;
        float nearX = std::clamp(disc.CenterX(), rect.minX, rect.maxX);
        float nearY = std::clamp(disc.CenterY(), rect.minY, rect.maxY);
        return std::hypot(disc.CenterX() - nearX, disc.CenterY() - nearY) + slack < disc.radius;
    }
};

/// Objects a player can tap (a collider or an engine button), except those as large as the screen.
inline std::vector<ShownButton> ShownButtons(engine::Scene& scene, float screenW, float screenH) {
    std::vector<ShownButton> found;
    WalkScene(scene, [&](engine::GameObject* o) {
        ShownButton shown{o, {}, 0};
        bool has = false;
        auto* button = o->GetComponent<engine::Button>();
        if (auto* c = o->GetComponent<engine::BoxCollider>(); c && c->Enabled()) {
            shown.box = ScreenBox(o, {c->size.x, c->size.y}, {c->center.x, c->center.y});
            has = true;
        } else if (auto* sphere = o->GetComponent<engine::SphereCollider>();
                   sphere && sphere->Enabled() && button && button->Enabled()) {
            // A round piece: the sphere the pick ray meets is its shape on screen.
            Disc disc = ScreenDisc(o, sphere->radius, {sphere->center.x, sphere->center.y});
            shown.round = true;
            shown.radius = disc.radius;
            shown.box = disc.Bounds();
            has = true;
        } else if (button && button->Enabled()) {
            shown.box = ScreenBox(o, button->size);
            has = true;
        }
        if (!has || shown.box.Width() * shown.box.Height() > 0.5f * screenW * screenH)
            return;
        // A button drawn by its children (a piece's disc and sticker) takes their layer.
        auto* face = o->GetComponent<engine::SpriteRenderer>();
        for (std::size_t i = 0; !face && i < o->Children().size(); ++i)
            face = o->Children()[i]->GetComponent<engine::SpriteRenderer>();
        shown.layer = face ? face->sorting.sortingLayer : 0;
        found.push_back(shown);
    });
    return found;
}

inline bool IsAncestor(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* p = b->Parent(); p; p = p->Parent())
        if (p == a)
            return true;
    return false;
}

/// True when the text carries a word (two Latin letters in a row), not only numbers and signs.
inline bool HasLatinWord(const std::string& text) {
    int run = 0;
    for (char c : text) {
        run = std::isalpha(static_cast<unsigned char>(c)) ? run + 1 : 0;
        if (run >= 2)
            return true;
    }
    return false;
}

}  // namespace support
