#include "game/practice/ProgressDots.h"

#include <algorithm>

namespace practice {

void TackeNapretka::Update() {
    if (!skripta)
        return;
    int broj = std::clamp(skripta->brojPoenaDole, 0, static_cast<int>(tacke.size()));
    if (broj == prikazano)
        return;
    // Only the dots just filled pop.
    for (int i = prikazano; i < broj; ++i)
        if (i < static_cast<int>(animacije.size()) && animacije[static_cast<std::size_t>(i)])
            animacije[static_cast<std::size_t>(i)]->Play(kTackaClip);
    prikazano = broj;
    Prikazi();
}

void TackeNapretka::Prikazi() {
    for (std::size_t i = 0; i < tacke.size(); ++i)
        if (tacke[i])
            tacke[i]->color = static_cast<int>(i) < prikazano ? puna : prazna;
}

}  // namespace practice
