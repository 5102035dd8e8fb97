// Practice: one player spots the target picture among seven pieces scattered
// over the board. Every deal draws a target from the 5 x 5 block of the picture
// grid and two variants that share its column or its row, hides blockers that
// are never drawn, and places the pieces one by one where their test sphere
// touches nothing already there. Ten correct taps end the practice and open
// the menu; wrong taps cost nothing and nothing is played or shown as a score.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace practice {

/// Names of the practice scene that the script matches.
inline constexpr char kRightBottom[] = "PraviDole";
inline constexpr char kRightBottom2[] = "PraviDole2";

class PracticeSkripta : public engine::Component {
public:
    /// The block of the picture grid the practice draws from.
    static constexpr int kRows = 5;
    static constexpr int kColumn = 5;
    /// Correct taps that end the practice.
    static constexpr int kPointsToFinish = 10;
    /// The placement scan: a 10 x 10 grid, radius from 2 to 5.5, drawn 0.3 smaller.
    static constexpr int kCells = 10;
    static constexpr float kMinRadius = 2.0f;
    static constexpr float kMaxRadius = 5.5f;
    static constexpr float kShrink = 0.3f;
    static constexpr float kHeight = 12.7f;
    /// New sizes tried for a piece that found no free cell before it is parked.
    static constexpr int kMaxNewSizes = 24;
    /// Where pieces wait off the board, out of every overlap test of a new layout.
    static engine::Vector3 OffBoard() { return {1000, 1000, 0}; }

    bool zavrshio = false;
    int brojPoenaDole = 0;
    std::array<std::shared_ptr<engine::Material>, 3> Materiali;
    engine::GameObject* NevidljiviDole = nullptr;
    std::string rez;
    std::array<engine::GameObject*, 5> LazniDole{};
    engine::GameObject* PraviGore = nullptr;
    engine::GameObject* PraviDole = nullptr;
    float desnaTacka = 0;
    float levaTacka = 0;
    float sirina = 0;
    std::array<std::string, 5> texture;
    std::vector<int> lista;

    /// The camera the board is seen through (its right edge sets the board width).
    engine::Camera* viewCamera = nullptr;

    void Start() override;
    void Update() override;
    /// What Escape does: back to "MainScene". The on-screen back button calls it too.
    void Back();

    engine::Routine PostaviVocke();
    void NapuniListu();
    void PostaviTeksture2();
    void PostaviNaMaterijal(int red, int kolona, int materijal);
    void PoredjajNevidljive();
    /// `attempt` counts the new sizes already tried for this piece in this deal.
    engine::Routine NamestiDeo(engine::GameObject* pom, int gore, int attempt = 0);
    std::string RaycastFunct(engine::Vector2 tach) const;

    /// Places `pom` at the first free cell for radius `r`; false when none is free.
    bool Scan(engine::GameObject* pom, float r);
    /// The centre of scan cell `k` (column, left to right) and `j` (row, bottom
    /// to top) on a board from `left` that is `sirina` wide.
    static engine::Vector3 Cell(float left, float sirina, int k, int j);

private:
    void OnTap(const std::string& name);
};

}  // namespace practice
