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
    engine::Camera* cam = kamera ? kamera : engine::Camera::Main();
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
    for (GameObject* deo : redosled)
        if (deo)
            deo->GetTransform().SetPosition(VanTable());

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
    for (int i = 0; i < kRedova * kKolona; ++i)
        lista.push_back(i);
}

void PracticeSkripta::PostaviTeksture2() {
    if (lista.empty())
        NapuniListu();
    int indeks = engine::Random::Range(0, static_cast<int>(lista.size()));
    int a = lista[static_cast<std::size_t>(indeks)];
    lista.erase(lista.begin() + indeks);

    int red = a / kKolona, kolona = a % kKolona;
    PostaviNaMaterijal(red, kolona, 0);

    // A variant differs from the target in exactly one of row and column.
    int drugiRed = red + engine::Random::Range(1, kRedova);
    if (drugiRed >= kRedova)
        drugiRed -= kRedova;
    PostaviNaMaterijal(drugiRed, kolona, 1);

    int drugaKolona = kolona + engine::Random::Range(1, kKolona);
    if (drugaKolona >= kKolona)
        drugaKolona -= kKolona;
    PostaviNaMaterijal(red, drugaKolona, 2);
}

void PracticeSkripta::PostaviNaMaterijal(int red, int kolona, int materijal) {
    if (materijal < 0 || materijal >= static_cast<int>(Materiali.size()))
        return;
    std::string putanja = shared::PictureGrid::Path(red, kolona);
    // A missing picture resolves to nothing (the resources log it once), and
    // the material then shows no picture.
    std::string slika = engine::Resources::ResolveTexture(putanja).empty() ? std::string() : putanja;
    texture[static_cast<std::size_t>(materijal)] = slika;
    if (auto& m = Materiali[static_cast<std::size_t>(materijal)])
        m->mainTexture = slika;
}

void PracticeSkripta::PoredjajNevidljive() {
    if (!NevidljiviDole)
        return;
    for (const auto& child : NevidljiviDole->Children()) {
        float x = engine::Random::Range(-sirina / 2, sirina / 2);
        float y = engine::Random::Range(-kVisina, kVisina);
        child->GetTransform().SetPosition({x, y, 0});
    }
}

Routine PracticeSkripta::NamestiDeo(GameObject* pom, int gore, int pokusaj) {
    float r = engine::Random::Range(kMinPoluprecnik, kMaxPoluprecnik);
    if (!Skeniraj(pom, r)) {
        if (pokusaj < kNajviseNovihVelicina) {
            StartCoroutine(NamestiDeo(pom, gore, pokusaj + 1), "NamestiDeo");
        } else {
            // A board this crowded has no room even after many sizes: the piece
            // sits this deal out rather than trying forever.
            pom->GetTransform().SetPosition(VanTable());
            engine::Log::Warning("Practice: no room for '" + pom->Name() + "' after " +
                                 std::to_string(kNajviseNovihVelicina) + " new sizes; it sits this deal out");
        }
    }
    co_await engine::NextFrame{};
}

bool PracticeSkripta::Skeniraj(GameObject* pom, float r) {
    for (int k = 0; k < kCelija; ++k) {
        for (int j = 0; j < kCelija; ++j) {
            Vector3 mesto = Celija(levaTacka, sirina, k, j);
            if (engine::Physics::CheckSphere(mesto, r))
                continue;
            engine::Transform& t = pom->GetTransform();
            t.SetPosition(mesto);
            t.SetLocalScale({r - kUmanjenje, r - kUmanjenje, 1});
            Vector3 okret = t.LocalEulerAngles();
            okret.z += engine::Random::Range(0.0f, 359.0f);
            t.SetLocalEulerAngles(okret);
            return true;
        }
    }
    return false;
}

Vector3 PracticeSkripta::Celija(float leva, float sirina, int k, int j) {
    return {leva + static_cast<float>(k) * sirina / kCelija,
            -kVisina + 2 * kVisina / kCelija * static_cast<float>(j + 1), 0};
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
    if (name != kPraviDole && name != kPraviDole2)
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
