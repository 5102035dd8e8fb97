// Small makers the duel's scene builders share: shapes, labels, clickable
// boxes, sounds and a few clips. Layout only; no behaviour lives here.
#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"

namespace duel::scena {

// Sorting layers, back to front.
enum Sloj {
    kPozadina = 0,
    kUkras = 1,
    kPanel = 2,
    kTekst = 3,
    kKockicaSloj = 4,  // above the panels, which slide past the score squares
    kOdbrojavanjeSloj = 5,
    kPobedaSloj = 8,
    kDijalog = 20
};

inline constexpr unsigned kTamna = 0x26315a;        // text and the centre strip
inline constexpr unsigned kPlava = 0x4d96ff;        // the bottom player's half
inline constexpr unsigned kNarandzasta = 0xff7b54;  // the top player's half
inline constexpr unsigned kZuta = 0xffd23f;
inline constexpr unsigned kZelena = 0x5cc98a;
inline constexpr unsigned kKrem = 0xfff8e7;

engine::GameObject* Objekat(engine::Scene& s, const std::string& ime, engine::GameObject* roditelj,
                            engine::Vector3 pozicija = {});
engine::SpriteRenderer* Oblik(engine::GameObject* o, engine::SpriteShape oblik, engine::Vector2 velicina,
                              engine::Color boja, int sloj, int red = 0);
engine::TextLabel* Tekst(engine::GameObject* o, const std::string& tekst, float visina, engine::Color boja,
                         int sloj, int red = 0);
/// A child object holding only a label.
engine::TextLabel* TekstDete(engine::Scene& s, engine::GameObject* roditelj, const std::string& ime,
                             const std::string& tekst, float visina, engine::Color boja, int sloj,
                             engine::Vector3 pozicija = {});
/// A soft darker copy of a shape just below it.
void Senka(engine::Scene& s, engine::GameObject* roditelj, engine::SpriteShape oblik,
           engine::Vector2 velicina, engine::Color boja, int sloj);
/// A box the pick ray finds, matching a shape of `velicina`.
void Sudar(engine::GameObject* o, engine::Vector2 velicina);
engine::AudioSource* Zvuk(engine::Scene& s, engine::GameObject* roditelj, const std::string& ime,
                          const std::string& klip);

/// A clip that grows the object from `od` to a slight overshoot and settles at 1.
engine::AnimationClip Iskakanje(const std::string& ime, float od, float trajanje);
/// A clip that moves the object along x from `od` to `ka`.
engine::AnimationClip KlizanjeX(const std::string& ime, float od, float ka, float trajanje);

/// Multiplies the colour's red, green and blue by `f` (f < 1 darkens).
engine::Color Nijansa(unsigned rgb, float f, float alpha = 1);

}  // namespace duel::scena
