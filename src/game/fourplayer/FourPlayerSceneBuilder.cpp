// Layout of the race for any window: the board fills the screen (world y from
// -12.7 to 12.7, the width following the window), split into four coloured
// quarters, one per seat. Under the shown pieces lie the things a layout is
// tested against: the blockers, scattered anew for each layout, and the edges,
// the middle lines and the middle square, which keep every piece inside its
// quarter, clear of the screen's edge and of the scores. The parts over the
// board are laid out in RaceLayout.cpp and RaceOverlays.cpp.
#include "game/fourplayer/FourPlayerSceneBuilder.h"

#include "engine/render/Camera.h"
#include "game/fourplayer/RaceLayout.h"
#include "game/fourplayer/RaceNames.h"
#include "game/shared/Sounds.h"
#include "localization/GameTextLoader.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"
#include "localization/XML4Players4.h"

namespace fourplayer {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;
using namespace raspored;

constexpr float kVelicinaSlike = 1.0f;  // picture width for a scale of 1: pieces of 1.8 to 4 units
constexpr float kPoluprecnikRasporeda = 0.3f;
constexpr float kIzaIvice = 0.9f;  // how far outside the screen the edges stand: half the smallest piece
constexpr float kPolumerSredine = 2.2f;
constexpr int kNevidljivih = 1;  // blockers per half: small, or a narrow quarter may have no room left
constexpr float kZDela = -3.0f;

void Pozadina(Scene& s, const Measures& measures) {
    GameObject* pozadina = kit::Object(s, nullptr, "Pozadina", {0, 0, 5});
    for (const SeatLook& sed : kSedista) {
        const bool prazno = measures.threePlayers && std::string(sed.ime) == "GoreDesno";
        std::string ime = sed.ime;
        kit::Shape(s, pozadina, "Polje" + ime, {sed.sx * 30, sed.sy * 6.35f, 0}, SpriteShape::Rectangle,
                   {60, 12.7f}, Color::Hex(prazno ? kGrey : sed.lightColour), kBackLayer);
        // The seat's corner: a soft quarter circle in the player's colour.
        kit::Shape(s, pozadina, "Ugao" + ime, {sed.sx * measures.halfWidth, sed.sy * 12.7f, -0.1f},
                   SpriteShape::Circle, {7, 7}, Color::Hex(prazno ? 0x9a9cab : sed.strongColour, 0.16f),
                   {kBackLayer.sortingLayer, 1});
        if (prazno) {
            auto* znak =
                kit::Picture(s, pozadina, "NemaIgraca", "pictures/race/no_player",
                             {measures.Quarter(), 6.35f, -0.2f}, {4.2f, 4.2f}, {kBackLayer.sortingLayer, 2});
            znak->color = Color::Hex(0x9a9cab);
        }
    }
    kit::Shape(s, pozadina, "LinijaUspravna", {0, 0, -0.3f}, SpriteShape::Rectangle, {0.14f, 25.4f},
               Color::White(), {kBackLayer.sortingLayer, 3});
    kit::Shape(s, pozadina, "LinijaVodoravna", {0, 0, -0.3f}, SpriteShape::Rectangle,
               {4 * measures.halfWidth, 0.14f}, Color::White(), {kBackLayer.sortingLayer, 3});
}

void Zid(Scene& s, GameObject* zidovi, ManagerFruit4Player& m, const std::string& ime, Vector3 p, Vector2 v) {
    m.zidovi.push_back(kit::AddCollider(kit::Object(s, zidovi, ime, p), v));
}

void Zidovi(Scene& s, ManagerFruit4Player& m, const Measures& measures) {
    GameObject* zidovi = kit::Object(s, nullptr, "Zidovi");
    const float w = measures.halfWidth, siroko = 4 * w + 40;
    Zid(s, zidovi, m, "ZidLevo", {-(w + kIzaIvice + 5), 0, 0}, {10, 40});
    Zid(s, zidovi, m, "ZidDesno", {w + kIzaIvice + 5, 0, 0}, {10, 40});
    Zid(s, zidovi, m, "ZidGore", {0, 12.7f + kIzaIvice + 5, 0}, {siroko, 10});
    Zid(s, zidovi, m, "ZidDole", {0, -(12.7f + kIzaIvice + 5), 0}, {siroko, 10});
    Zid(s, zidovi, m, "ZidUspravni", {}, {0.02f, 30});
    Zid(s, zidovi, m, "ZidVodoravni", {}, {siroko, 0.02f});
    // The scores in the middle: a round keep-out, which leaves the pieces more room than a square.
    auto* sredina = kit::Object(s, zidovi, "ZidSredina")->AddComponent<engine::SphereCollider>();
    sredina->radius = kPolumerSredine;
    m.zidovi.push_back(sredina);
}

engine::AnimationClip Okret(const char* ime, float od, float doUgla, float trajanje) {
    engine::AnimationClip clip;
    clip.name = ime;
    clip.length = trajanje;
    clip.Curve(engine::AnimProperty::RotZ, {{0, od}, {trajanje, doUgla}}, "Slika");
    return clip;
}

GameObject* PrikazaniDeo(Scene& s, GameObject* delovi, ManagerFruit4Player& m, std::size_t i,
                         const std::string& ime) {
    GameObject* deo = kit::Object(s, delovi, ime, {40, 40, kZDela});
    // A flat box, not a sphere: a big piece's sphere would reach the pick ray's start and not be hit.
    kit::AddCollider(deo, {kVelicinaSlike, kVelicinaSlike});
    auto* slika =
        kit::AddPicture(kit::Object(s, deo, "Slika"), "", {kVelicinaSlike, kVelicinaSlike}, kPieceLayer);
    slika->sharedMaterial = m.Materiali[i < 4 ? kTargetSlot : i - 4];
    slika->SetEnabled(false);
    m.slikeDelova[i] = slika;
    auto* animacija = deo->AddComponent<engine::Animation>();
    animacija->AddClip(Okret(RaceNames::kRotacija, 0, 360, 3));
    animacija->AddClip(Okret(RaceNames::kRotacija2, -22, 22, 0.9f));
    m.SviDelovi[i] = deo;
    return deo;
}

GameObject* DeoRasporeda(Scene& s, GameObject* raspored, ManagerFruit4Player& m, std::size_t i,
                         const std::string& ime) {
    GameObject* pom = kit::Object(s, raspored, ime, m.pomeriUDjavola);
    // Smaller than the picture: a later piece's test sphere (1.8 at least) keeps the pictures apart,
    // even next to the largest piece (4), and quarters hold more pieces.
    pom->AddComponent<engine::SphereCollider>()->radius = kPoluprecnikRasporeda;
    m.SviDeloviNovi[i] = pom;
    return pom;
}

void Delovi(Scene& s, ManagerFruit4Player& m) {
    for (int i = 0; i < kPictureCount; ++i)
        m.Materiali[static_cast<std::size_t>(i)] = kit::NewMaterial("Materijal" + std::to_string(i));
    GameObject* delovi = kit::Object(s, nullptr, "Delovi");
    GameObject* raspored = kit::Object(s, nullptr, "Raspored");
    m.Delovi = delovi;
    m.PraviDole = PrikazaniDeo(s, delovi, m, 0, RaceNames::kPraviDole);
    m.PraviDoleDesno = PrikazaniDeo(s, delovi, m, 1, RaceNames::kPraviDoleDesno);
    m.PraviGore = PrikazaniDeo(s, delovi, m, 2, RaceNames::kPraviGore);
    m.PraviGoreDesno = PrikazaniDeo(s, delovi, m, 3, RaceNames::kPraviGoreDesno);
    m.PraviDolePom = DeoRasporeda(s, raspored, m, 0, "PraviDolePom");
    m.PraviDoleDesnoPom = DeoRasporeda(s, raspored, m, 1, "PraviDoleDesnoPom");
    m.PraviGorePom = DeoRasporeda(s, raspored, m, 2, "PraviGorePom");
    m.PraviGoreDesnoPom = DeoRasporeda(s, raspored, m, 3, "PraviGoreDesnoPom");
    // Decoys 4 to 13 alternate so that the first eight shown give every quarter one.
    const std::size_t gore[5] = {4, 5, 8, 10, 12}, dole[5] = {6, 7, 9, 11, 13};
    for (std::size_t e = 0; e < 5; ++e) {
        std::string n = std::to_string(e);
        PrikazaniDeo(s, delovi, m, gore[e], RaceNames::kLazniGore + n);
        PrikazaniDeo(s, delovi, m, dole[e], RaceNames::kLazniDole + n);
        m.LazniGore[e] = DeoRasporeda(s, raspored, m, gore[e], "PomGore" + n);
        m.LazniDole[e] = DeoRasporeda(s, raspored, m, dole[e], "PomDole" + n);
    }
    m.NevidljiviGore = kit::Object(s, nullptr, "NevidljiviGore");
    m.NevidljiviDole = kit::Object(s, nullptr, "NevidljiviDole");
    for (int i = 0; i < kNevidljivih; ++i) {
        for (GameObject* roditelj : {m.NevidljiviGore, m.NevidljiviDole}) {
            GameObject* n = kit::Object(s, roditelj, roditelj->Name() + std::to_string(i), m.pomeriUDjavola);
            n->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        }
    }
}

void Zvuci(Scene& s, ManagerFruit4Player& m, GameObject* o) {
    m.WinerZvuk = kit::Sound(s, o, "WinerZvuk", shared::Sounds::kWin);
    m.PogodioZvuk = kit::Sound(s, o, "PogodioZvuk", shared::Sounds::kCorrect);
    m.PromashioZvuk = kit::Sound(s, o, "PromashioZvuk", shared::Sounds::kWrong);
    m.DugmeSound = kit::Sound(s, o, "DugmeSound", shared::Sounds::kClick);
    m.odbrojavanjeSound = kit::Sound(s, o, "OdbrojavanjeSound", shared::Sounds::kCountdown);
}

void Izgradi(Scene& s, bool threePlayers) {
    kit::Board tabla = kit::OpenBoard(s, {12.7f, Color::Hex(0xeef2f7)});
    Measures measures;
    measures.halfWidth = tabla.visible.max.x;
    measures.threePlayers = threePlayers;

    GameObject* upravljac = kit::Object(s, nullptr, "ManagerFruit4Player");
    auto& m = *upravljac->AddComponent<ManagerFruit4Player>();
    m.Treca = threePlayers;
    Zvuci(s, m, upravljac);
    Pozadina(s, measures);
    Zidovi(s, m, measures);
    Delovi(s, m);

    Tekstovi tekstovi{};
    MakeMiddle(s, m, measures);
    Odbrojavanje(s, m, measures, tekstovi);
    MakePauseOverlay(s, m, measures, tekstovi);
    MakeWinOverlay(s, m, measures, tekstovi);

    // The scene's own texts, which stay when no language is stored: those of the default language.
    if (auto tabela = localization::TextTable::LoadGame(localization::kDefaultLanguage))
        localization::ApplyEntries(*tabela, localization::kDefaultLanguage, tekstovi,
                                   localization::XML4Players4::kEntryOfLabel);
    auto* xml = kit::Object(s, nullptr, "XML4Players4")->AddComponent<localization::XML4Players4>();
    xml->Tekstovi.assign(tekstovi.begin(), tekstovi.end());
}

}  // namespace

void BuildFourPlayerScene(Scene& scene) {
    Izgradi(scene, false);
}

void BuildThreePlayerScene(Scene& scene) {
    Izgradi(scene, true);
}

}  // namespace fourplayer
