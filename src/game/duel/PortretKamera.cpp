/*
 * Refits the camera's half height at start and on each update: an aspect of 0.5 needs 5.4 / 0.5 =
 * 10.8, which exceeds 9.6.
 */
#include "game/duel/PortretKamera.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace duel {

void PortretKamera::Uklopi() {
    if (!kamera)
        kamera = GetGameObject()->GetComponent<engine::Camera>();
    if (!kamera)
        return;
    float aspect = kamera->Aspect();
    float potrebno = aspect > 0 ? polovinaSirine / aspect : polovinaVisine;
    kamera->orthographicSize = std::max(polovinaVisine, potrebno);
}

}  // namespace duel
