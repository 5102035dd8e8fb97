// Keeps the portrait play field on screen: the visible height stays at the
// reference height, and a window narrower than 9:16 is zoomed out just enough
// that the whole width still fits.
#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"

namespace duel {

class PortretKamera : public engine::Component {
public:
    float polovinaVisine = 9.6f;
    float polovinaSirine = 5.4f;

    void Start() override { Uklopi(); }
    void Update() override { Uklopi(); }

private:
    void Uklopi();
    engine::Camera* kamera = nullptr;
};

}  // namespace duel
