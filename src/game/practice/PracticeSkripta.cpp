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
    std::array<GameObject*, 7> redosled = {LazniDole[2], LazniDole[1], PraviGore,   PraviDole,
                                           LazniDole[0], LazniDole[3], LazniDole[4]};
    for (GameObject* piece : redosled)
        if (piece)
            piece->GetTransform().SetPosition(OffBoard());

    for (std::size_t i = 0; i < redosled.size(); ++i) {
        if (!redosled[i])
            continue;
        co_await NamestiDeo(redosled[i], 0);
        if (i + 1 < redosled.size())
            co_await engine::WaitForSeconds(0.01f);
    }
}

void PracticeSkripta::NapuniListu() {
    lista.clear();
    for (int i = 0; i < kRedova * kColumn; ++i)
        lista.push_back(i);
}

void PracticeSkripta::PostaviTeksture2() {
    if (lista.empty())
        NapuniListu();
    int indeks = engine::Random::Range(0, static_cast<int>(lista.size()));
    int a = lista[static_cast<std::size_t>(indeks)];
    lista.erase(lista.begin() + indeks);

    int red = a / kColumn, kolona = a % kColumn;
    PostaviNaMaterijal(red, kolona, 0);

    // A variant differs from the target in exactly one of row and column.
    int otherRow = red + engine::Random::Range(1, kRedova);
    if (otherRow >= kRedova)
        otherRow -= kRedova;
    PostaviNaMaterijal(otherRow, kolona, 1);

    int otherColumn = kolona + engine::Random::Range(1, kColumn);
    if (otherColumn >= kColumn)
        otherColumn -= kColumn;
    PostaviNaMaterijal(red, otherColumn, 2);
}

void PracticeSkripta::PostaviNaMaterijal(int red, int kolona, int materijal) {
    if (materijal < 0 || materijal >= static_cast<int>(Materiali.size()))
        return;
    std::string putanja = shared::PictureGrid::Path(red, kolona);
    // A missing picture resolves to nothing (the resources log it once), and
    // the material then shows no picture.
    std::string picture = engine::Resources::ResolveTexture(putanja).empty() ? std::string() : putanja;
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

Routine PracticeSkripta::NamestiDeo(GameObject* pom, int gore, int pokusaj) {
    float r = engine::Random::Range(kMinRadius, kMaxRadius);
    if (!Skeniraj(pom, r)) {
        if (pokusaj < kMaxNewSizes) {
            StartCoroutine(NamestiDeo(pom, gore, pokusaj + 1), "NamestiDeo");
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

bool PracticeSkripta::Skeniraj(GameObject* pom, float r) {
    for (int k = 0; k < kCells; ++k) {
        for (int j = 0; j < kCells; ++j) {
            Vector3 place = Cell(levaTacka, sirina, k, j);
            if (engine::Physics::CheckSphere(place, r))
                continue;
            engine::Transform& t = pom->GetTransform();
            t.SetPosition(place);
            t.SetLocalScale({r - kShrink, r - kShrink, 1});
            Vector3 okret = t.LocalEulerAngles();
            okret.z += engine::Random::Range(0.0f, 359.0f);
            t.SetLocalEulerAngles(okret);
            return true;
        }
    }
    return false;
}

Vector3 PracticeSkripta::Cell(float leva, float sirina, int k, int j) {
    return {leva + static_cast<float>(k) * sirina / kCells,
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
    engine::Vector3 mis = engine::Input::MousePosition();
    engine::Vector2 tach{mis.x, mis.y};
    if (engine::Input::GetMouseButtonDown(0))
        rez = RaycastFunct(tach);
    if (engine::Input::GetMouseButtonUp(0) && !rez.empty()) {
        std::string ime = RaycastFunct(tach);
        if (ime == rez)
            OnTap(ime);
    }
}

void PracticeSkripta::OnTap(const std::string& name) {
    if (name != kRightBottom && name != kRightBottom2)
        return;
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
