#include "game/practice/BoardFrame.h"

#include <algorithm>

#include "engine/Engine.h"

namespace practice {

kit::Area OkvirTable::Domet() const {
    float leva = 0, sirina = 0;
    if (skripta && skripta->sirina > 0) {
        leva = skripta->levaTacka;
        sirina = skripta->sirina;
    } else if (kameraTable) {
        // Before the practice has measured its board: the same measure.
        float desna = kameraTable->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0}).x;
        leva = -desna;
        sirina = 2 * desna;
    }
    constexpr int poslednja = PracticeSkripta::kCelija - 1;
    engine::Vector3 prva = PracticeSkripta::Celija(leva, sirina, 0, 0);
    engine::Vector3 zadnja = PracticeSkripta::Celija(leva, sirina, poslednja, poslednja);
    // A piece of the largest size, drawn 0.3 smaller than its test sphere.
    float r = PracticeSkripta::kMaxPoluprecnik - PracticeSkripta::kUmanjenje;
    return {{prva.x - r, prva.y - r}, {zadnja.x + r, zadnja.y + r}};
}

void OkvirTable::Uokviri() {
    if (!kamera)
        kamera = GetGameObject()->GetComponent<engine::Camera>();
    if (!kamera)
        return;
    kit::Area domet = Domet();
    engine::Vector2 velicina = domet.Size() + engine::Vector2{2 * kMargina, 2 * kMargina};
    float aspect = kamera->Aspect();
    if (aspect <= 0 || velicina.x <= 0)
        return;
    // `k` turns board units into units of this view: the strip and the margin
    // keep their size on screen while the view grows around the board.
    constexpr float visina = PracticeSkripta::kVisina;
    float poVisini = velicina.y / (2 - (kTraka + kInstructionStrip) / visina);
    float poSirini = velicina.x / (2 * aspect);
    float velicinaKamere = std::max({visina, poVisini, poSirini});
    float k = velicinaKamere / visina;
    kamera->orthographicSize = velicinaKamere;
    engine::Vector2 centar = domet.Center();
    engine::Vector3 z = kamera->GetTransform().Position();
    kamera->GetTransform().SetPosition({centar.x, centar.y + (kInstructionStrip - kTraka) * k / 2, z.z});

    kit::Area vidljivo = kit::VisibleArea(*kamera);
    if (napredak) {
        kit::Area sigurno = kit::SafeArea(vidljivo);
        float s = std::min(k, kit::FitScale(napredakVelicina, sigurno, k));
        engine::Vector2 mesto = sigurno.At({0.5f, 0.0f}, {0, kTraka * k / 2});
        napredak->GetTransform().SetLocalScale({s, s, 1});
        float dubina = napredak->GetTransform().LocalPosition().z;
        napredak->GetTransform().SetLocalPosition({mesto.x, mesto.y, dubina});
    }
    if (instruction) {
        kit::Area sigurno = kit::SafeArea(vidljivo);
        engine::Vector2 mesto = sigurno.At({0.5f, 1.0f}, {0, -kInstructionStrip * k / 2});
        // On a tall narrow phone the view's height would make the letters too
        // large for its width: there the width sets their size.
        float width = vidljivo.Size().x;
        float s = k;
        if (instructionLabel && instructionLabel->fontSize > 0)
            s = std::min(k, width * kInstructionLine / instructionLabel->fontSize);
        instruction->GetTransform().SetLocalScale({s, s, 1});
        float dubina = instruction->GetTransform().LocalPosition().z;
        instruction->GetTransform().SetLocalPosition({mesto.x, mesto.y, dubina});
        // The board spans the whole width, so the line may too (less the corners).
        if (instructionLabel)
            instructionLabel->maxWidth = width * kInstructionWidth / s;
    }
    if (pozadina) {
        engine::Vector2 sredina = vidljivo.Center();
        float dubina = pozadina->GetTransform().LocalPosition().z;
        pozadina->GetTransform().SetLocalPosition({sredina.x, sredina.y, dubina});
        pozadina->GetTransform().SetLocalScale({k, k, 1});
    }
}

}  // namespace practice
