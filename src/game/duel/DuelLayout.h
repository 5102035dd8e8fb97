// What the duel's builders share of their layout: the sorting layers, the
// colours of the two halves, and the soft shadow under shapes.
#pragma once

#include "common/SceneKit.h"

namespace duel {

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

/// Where a shape's shadow stands under it, and how round it is.
inline const engine::Vector3 kSenkaPomak{0, -0.14f, 0.01f};
inline constexpr float kSenkaUgao = 0.25f;
/// Labels draw at this order within their layer.
inline constexpr int kRedTeksta = 10;

}  // namespace duel
