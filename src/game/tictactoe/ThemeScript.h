// The theme chooser: eight looks of the board, each five pictures (X, O, win
// line, board background, level marker) put on the shared materials, and the
// win-line size of the theme. Theme 1 is applied at every start.
#pragma once

#include <array>
#include <memory>

#include "engine/render/Rendering.h"
#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/tictactoe/TapReader.h"

namespace tictactoe {

struct LineSize {
    float length, thickness;
};

/// Line length and thickness of themes 1 to 8.
inline constexpr std::array<LineSize, 8> kLineSizes{{
    {13.0f, 0.6f},
    {13.0f, 0.5f},
    {11.2f, 1.5f},
    {11.0f, 0.65f},
    {13.0f, 0.7f},
    {14.0f, 3.5f},
    {10.0f, 0.8f},
    {11.5f, 0.55f},
}};

class ThemeScript : public engine::Component {
public:
    engine::GameObject* StartObject = nullptr;
    std::array<engine::Transform*, 8> Linije{};
    std::shared_ptr<engine::Material> Iks, Oks, Linija, Pozadina, Selektor;
    float DuzinaLinije = 13.0f;
    float SirinaLinije = 0.6f;
    int pomocnaP = 0;
    engine::AudioSource* sound = nullptr;

    void Start() override;
    void Update() override;
    void PromeniTemu(int number);

private:
    TapReader tap;
};

}  // namespace tictactoe
