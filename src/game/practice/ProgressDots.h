// The practice's quiet progress hint: ten small dots along the bottom edge, one
// filling with a little pop for every correct tap. The practice itself keeps
// the count; this only shows it.
#pragma once

#include <vector>

#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/time/Animation.h"
#include "game/practice/PracticeSkripta.h"

namespace practice {

inline constexpr char kDotClip[] = "Tacka";

class ProgressDots : public engine::Component {
public:
    const PracticeSkripta* controller = nullptr;
    /// Dot i fills when the count passes i.
    std::vector<engine::SpriteRenderer*> dots;
    std::vector<engine::Animation*> pops;
    engine::Color emptyColour = engine::Color(1, 1, 1, 0.45f);
    engine::Color fullColour = engine::Color::Hex(0xffc928);

    void Start() override { Show(); }
    void Update() override;

private:
    void Show();
    int shown = 0;
};

}  // namespace practice
