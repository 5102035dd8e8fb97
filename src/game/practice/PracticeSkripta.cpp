/*
 * Deals the board and judges the taps. Start measures the board first, since placement reads
 * levaTacka and sirina, then launches PostaviVocke, which picks the pictures, scatters the
 * blockers, parks the pieces and places them one after another through NamestiDeo and Scan. Update
 * turns a press and release on the same name into OnTap, which counts a correct tap and either
 * starts the next deal or loads the main scene.
 */
#include "game/practice/PracticeSkripta.h"

#include "common/RaycastName.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Resources.h"
#include "game/shared/PictureGrid.h"
#include "game/shared/SceneNames.h"

namespace practice {

using engine::GameObject;
using engine::Routine;
using engine::Vector3;

void PracticeSkripta::Start() {
    lista.clear();
    texture = {};
    engine::Camera* cam = viewCamera ? viewCamera : engine::Camera::Main();
    if (cam)
        desnaTacka = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::Width()), 0, 0}).x;
    // Mirroring the right edge holds only for a camera centred on x = 0; an edge at 7 gives a
    // width of 14.
    levaTacka = -desnaTacka;
    sirina = 2 * desnaTacka;
    StartCoroutine(PostaviVocke(), "PostaviVocke");
}

Routine PracticeSkripta::PostaviVocke() {
    NapuniListu();
    PostaviTeksture2();
    PoredjajNevidljive();

    // Off the board first, so that the pieces of the last layout do not take
    // part in the overlap tests of this one.
    std::array<GameObject*, 7> order = {LazniDole[2], LazniDole[1], PraviGore,   PraviDole,
                                        LazniDole[0], LazniDole[3], LazniDole[4]};
    for (GameObject* piece : order)
        if (piece)
            piece->GetTransform().SetPosition(OffBoard());

    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!order[i])
            continue;
        // This waits for the first attempt only; a retry runs as a routine of its own.
        co_await NamestiDeo(order[i], 0);
        if (i + 1 < order.size())
            co_await engine::WaitForSeconds(0.01f);
    }
}

void PracticeSkripta::NapuniListu() {
    lista.clear();
    for (int i = 0; i < kRows * kColumn; ++i)
        lista.push_back(i);
}

void PracticeSkripta::PostaviTeksture2() {
    if (lista.empty())
        NapuniListu();
    int index = engine::Random::Range(0, static_cast<int>(lista.size()));
    int a = lista[static_cast<std::size_t>(index)];
    // The list is refilled at the start of each deal, so this removal does not keep a target from
    // coming up again in the next one.
    lista.erase(lista.begin() + index);

    // Cells are numbered row by row: 17 gives row 3, column 2.
    int red = a / kColumn, kolona = a % kColumn;
    PostaviNaMaterijal(red, kolona, 0);

    // A variant differs from the target in exactly one of row and column.
    int otherRow = red + engine::Random::Range(1, kRows);
    // Offsets 1 to 4 wrap round the five rows and so never land back on red: row 3 plus 4 is 7,
    // which becomes 2.
    if (otherRow >= kRows)
        otherRow -= kRows;
    PostaviNaMaterijal(otherRow, kolona, 1);

    int otherColumn = kolona + engine::Random::Range(1, kColumn);
    if (otherColumn >= kColumn)
        otherColumn -= kColumn;
    PostaviNaMaterijal(red, otherColumn, 2);
}

void PracticeSkripta::PostaviNaMaterijal(int red, int kolona, int materijal) {
    if (materijal < 0 || materijal >= static_cast<int>(Materiali.size()))
        return;
    std::string path = shared::PictureGrid::Path(red, kolona);
    // A missing picture resolves to nothing (the resources log it once), and
    // the material then shows no picture.
    std::string picture = engine::Resources::ResolveTexture(path).empty() ? std::string() : path;
    texture[static_cast<std::size_t>(materijal)] = picture;
    if (auto& m = Materiali[static_cast<std::size_t>(materijal)])
        m->mainTexture = picture;
}

void PracticeSkripta::PoredjajNevidljive() {
    if (!NevidljiviDole)
        return;
    for (const auto& child : NevidljiviDole->Children()) {
        float x = engine::Random::Range(-sirina / 2, sirina / 2);
        float y = engine::Random::Range(-kHeight, kHeight);
        child->GetTransform().SetPosition({x, y, 0});
    }
}

Routine PracticeSkripta::NamestiDeo(GameObject* pom, int gore, int attempt) {
    float r = engine::Random::Range(kMinRadius, kMaxRadius);
    if (!Scan(pom, r)) {
        // Attempts 0 to 23 each hand over to a new radius and attempt 24 parks the piece, so a
        // piece gets at most 25 radii in a deal.
        if (attempt < kMaxNewSizes) {
            StartCoroutine(NamestiDeo(pom, gore, attempt + 1), "NamestiDeo");
        } else {
            // A board this crowded has no room even after many sizes: the piece
            // sits this deal out rather than trying forever.
            pom->GetTransform().SetPosition(OffBoard());
            engine::Log::Warning("Practice: no room for '" + pom->Name() + "' after " +
                                 std::to_string(kMaxNewSizes) + " new sizes; it sits this deal out");
        }
    }
    co_await engine::NextFrame{};
}

// Columns are tried from the left and rows from the bottom, and the first free cell wins. The
// piece must be off the board beforehand, or its own collider could fail the test.
bool PracticeSkripta::Scan(GameObject* pom, float r) {
    for (int k = 0; k < kCells; ++k) {
        for (int j = 0; j < kCells; ++j) {
            Vector3 place = Cell(levaTacka, sirina, k, j);
            if (engine::Physics::CheckSphere(place, r))
                continue;
            engine::Transform& t = pom->GetTransform();
            t.SetPosition(place);
            // The test used the full r but the piece is scaled to 0.3 less, which leaves a gap to
            // its neighbours: r = 2 gives a scale of 1.7.
            t.SetLocalScale({r - kShrink, r - kShrink, 1});
            Vector3 turn = t.LocalEulerAngles();
            turn.z += engine::Random::Range(0.0f, 359.0f);
            t.SetLocalEulerAngles(turn);
            return true;
        }
    }
    return false;
}

Vector3 PracticeSkripta::Cell(float left, float sirina, int k, int j) {
    // Column 0 lies on the left edge and column 9 a tenth of the width short of the right one.
    // Rows are 2.54 apart, from -10.16 for j = 0 up to 12.7, the top edge, for j = 9.
    return {left + static_cast<float>(k) * sirina / kCells,
            -kHeight + 2 * kHeight / kCells * static_cast<float>(j + 1), 0};
}

std::string PracticeSkripta::RaycastFunct(engine::Vector2 tach) const {
    return common::RaycastFunct(tach);
}

void PracticeSkripta::Back() {
    engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
}

void PracticeSkripta::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        Back();
    engine::Vector3 mousePosition = engine::Input::MousePosition();
    engine::Vector2 tach{mousePosition.x, mousePosition.y};
    if (engine::Input::GetMouseButtonDown(0))
        rez = RaycastFunct(tach);
    if (engine::Input::GetMouseButtonUp(0) && !rez.empty()) {
        std::string released = RaycastFunct(tach);
        if (released == rez)
            OnTap(released);
    }
}

void PracticeSkripta::OnTap(const std::string& name) {
    if (name != kRightBottom && name != kRightBottom2)
        return;
    // Keeps taps that arrive after the tenth point from counting or loading the scene again.
    if (zavrshio)
        return;
    ++brojPoenaDole;
    if (brojPoenaDole >= kPointsToFinish) {
        zavrshio = true;
        engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
    } else {
        StartCoroutine(PostaviVocke(), "PostaviVocke");
    }
}

}  // namespace practice
