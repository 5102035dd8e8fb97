// The pieces the older menus' scenes are laid out from: word buttons with the
// "Kliknuo" press clip, difficulty buttons, check boxes, the logo with its
// sparkle trail, the help panel and the three overlays. Every label is
// registered at its place among the text loader's 37 labels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/SceneKit.h"
#include "game/menu/PrviSkripta.h"

namespace menu::legacyparts {

/// The text loader's labels, by their place in its list.
struct Parts {
    std::vector<engine::TextLabel*> labels = std::vector<engine::TextLabel*>(37, nullptr);
    /// Registers `label` as label `index`, wrapping at `maxWidth` (0: no wrapping).
    void Add(int index, engine::TextLabel* label, float maxWidth = 0);
};

struct LogoParts {
    kit::GameObject* logo = nullptr;
    kit::GameObject* trail = nullptr;
};

/// The press clip of a menu button: it shrinks a little while held.
engine::AnimationClip PressClip();
/// A rounded button with a shadow, label `label` and the press clip.
kit::GameObject* WordButton(kit::Scene& s, kit::GameObject* parent, const std::string& name, kit::Vector3 at,
                            kit::Vector2 size, unsigned face, float fontSize, Parts& p, int label);
/// A rounded button whose material fades while held (the start menu's look).
kit::GameObject* FadeButton(kit::Scene& s, kit::GameObject* parent, const std::string& name, kit::Vector3 at,
                            kit::Vector2 size, unsigned face, float fontSize, Parts& p, int label);
/// A sound button: an icon with its caption under it.
kit::GameObject* IconWordButton(kit::Scene& s, kit::GameObject* parent, const std::string& name,
                                unsigned face, const std::string& icon, Parts& p, int label);
/// A difficulty button; its face takes the unselected or selected material.
engine::SpriteRenderer* DifficultyButton(kit::Scene& s, kit::GameObject* parent, const std::string& name,
                                         kit::Vector3 at, std::shared_ptr<engine::Material> unselected,
                                         Parts& p, int label);
/// An operation box with its sign; returns the check mark, hidden until checked.
kit::GameObject* CheckBox(kit::Scene& s, kit::GameObject* parent, const std::string& name,
                          const std::string& checkName, const std::string& sign, kit::Vector3 at);
/// A white card with a soft shadow.
void Card(kit::Scene& s, kit::GameObject* parent, const std::string& name, kit::Vector3 at, kit::Vector2 size,
          int layer);
/// The logo (the picture `logo`) with its sparkle trail and intro clips, anchored near the top.
LogoParts Logo(kit::Scene& s, Parts& p, kit::Vector2 offsetFromCentre, const std::string& logo);
/// A line of the help panel: the text loader's label it shows and how many rows its text takes.
struct HelpLine {
    int label;
    int rows;
};
/// The help panel ("facebook", closed by "Iks") holding `lines` from the top, and the
/// question-mark button at height `buttonY` of `page` that opens it.
void HelpButton(kit::Scene& s, kit::GameObject* page, Parts& p, PrviSkripta& m,
                const std::vector<HelpLine>& lines, float y);
/// The no-internet, watch and offers overlays, hidden.
void Overlays(kit::Scene& s, Parts& p, PrviSkripta& m);

}  // namespace menu::legacyparts
