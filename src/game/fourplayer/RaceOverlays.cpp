// What lies over the board at times: the pause panel ("Paused", continue, play again,
// menu, with the caption of play again for both halves), the winner's banner
// with its fireworks, and the end screen, on which each half has its own play
// again and menu buttons facing its players.
#include <algorithm>

#include "game/fourplayer/Fireworks.h"
#include "game/fourplayer/RaceLayout.h"
#include "game/fourplayer/RaceNames.h"
#include "localization/LocalizeMainScene.h"

namespace fourplayer::raspored {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kPausedEntry = 49;
constexpr unsigned kZelena = 0x43a047, kNarandzasta = 0xf57c00, kPlava = 0x1e6fd6;

GameObject* Zatamnjenje(Scene& s, GameObject* roditelj, float providnost, engine::SortKey sloj) {
    return kit::Shape(s, roditelj, roditelj->Name() + "Zatamnjenje", {0, 0, 0.2f}, SpriteShape::Rectangle,
                      {80, 40}, Color(0.08f, 0.07f, 0.15f, providnost), sloj)
        ->GetGameObject();
}

void Ikona(Scene& s, GameObject* dugme, const std::string& slika, Vector3 gde, float velicina) {
    kit::Picture(s, dugme, dugme->Name() + "Ikona", slika, gde, {velicina, velicina},
                 {kPanel.sortingLayer, 4});
}

engine::TextLabel* Natpis(Scene& s, GameObject* roditelj, const std::string& ime, Vector3 gde, float velicina,
                          Color boja, float sirina) {
    auto* l = kit::Label(s, roditelj, ime, "", gde, velicina, boja, {kPanel.sortingLayer, 5});
    l->maxWidth = sirina;
    return l;
}

/// A wide button with an icon at its left and a caption.
engine::TextLabel* SirokoDugme(Scene& s, GameObject* roditelj, const std::string& ime, float y, float sirina,
                               unsigned boja, const std::string& slika, ManagerFruit4Player& m) {
    GameObject* d =
        Dugme(s, roditelj, ime, {0, y, 0}, SpriteShape::RoundedRectangle, {sirina, 2.0f}, boja, m);
    Ikona(s, d, slika, {-sirina / 2 + 1.05f, 0, -0.05f}, 1.45f);
    return Natpis(s, d, ime + "Tekst", {0.7f, 0.02f, -0.05f}, 0.72f, Color::White(), sirina - 2.4f);
}

}  // namespace

void Pauza(Scene& s, ManagerFruit4Player& m, const Mere& mere, Tekstovi& tekstovi) {
    m.PauzaGore = kit::Object(s, nullptr, "PauzaGore");
    m.PauzaGore->GetTransform().SetLocalEulerAngles({0, 0, 180});
    GameObject* panel = kit::Object(s, nullptr, "PauzaDole", {0, 0, -5.0f});
    m.PauzaDole = panel;
    Zatamnjenje(s, panel, 0.35f, kPanel);
    const Vector2 kartica{10.6f, 7.6f};
    GameObject* grupa = kit::Object(s, panel, "PauzaKartica");
    float mera =
        kit::FitScale(kartica, kit::Area{{-mere.polaSirine + 0.3f, -12.7f}, {mere.polaSirine - 0.3f, 12.7f}});
    grupa->GetTransform().SetLocalScale({mera, mera, 1});
    kit::Shadow(s, grupa, "PauzaKarticaSenka", {0, -0.2f, 0.1f}, kartica, Color(0, 0, 0, 0.25f),
                {kPanel.sortingLayer, 1}, 0.12f);
    kit::Shape(s, grupa, "PauzaKarticaLik", {0, 0, 0.05f}, SpriteShape::RoundedRectangle, kartica,
               Color::Hex(0xfffdf7), {kPanel.sortingLayer, 1}, 0.12f);
    struct Okruglo {
        const char* ime;
        float x;
        unsigned boja;
        const char* slika;
    };
    const Okruglo dugmad[] = {{"DugmeContinue", -3.3f, kZelena, "pictures/play"},
                              {"DugmeRestartPauza", 0, kNarandzasta, "pictures/restart"},
                              {"DugmeMenuPauza", 3.3f, kPlava, "pictures/home"}};
    for (const Okruglo& o : dugmad) {
        GameObject* d = Dugme(s, grupa, o.ime, {o.x, 0, 0}, SpriteShape::Circle, {2.5f, 2.5f}, o.boja, m);
        Ikona(s, d, o.slika, {0, 0, -0.05f}, 2.2f);
    }
    // The caption of play again right under its button, once for each half, and the
    // card's title at each half's edge, so the card reads as a pause and not as a new game.
    tekstovi[6] = Natpis(s, grupa, "RestartTekstDole", {0, -1.75f, 0}, 0.5f, Color::Hex(kTamno), 3.2f);
    tekstovi[7] = Natpis(s, grupa, "RestartTekstGore", {0, 1.75f, 0}, 0.5f, Color::Hex(kTamno), 3.2f);
    tekstovi[7]->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, 180});
    auto* naslovDole = Natpis(s, grupa, "PauzaNaslovDole", {0, -2.95f, 0}, 0.8f, Color::Hex(kTamno), 9.6f);
    auto* naslovGore = Natpis(s, grupa, "PauzaNaslovGore", {0, 2.95f, 0}, 0.8f, Color::Hex(kTamno), 9.6f);
    naslovGore->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 0, 180});
    for (auto* naslov : {naslovDole, naslovGore}) {
        naslov->text = "Paused";
        naslov->bold = true;
    }
    // Read when the scene starts, in the stored language, by an object that stays active.
    kit::Object(s, nullptr, "PauzaNaslovi")
        ->AddComponent<localization::LocalizeMainScene>()
        ->localizationTexts = {{naslovDole->GetGameObject(), kPausedEntry},
                               {naslovGore->GetGameObject(), kPausedEntry}};
    panel->SetActive(false);
}

void Pobeda(Scene& s, ManagerFruit4Player& m, const Mere& mere, Tekstovi& tekstovi) {
    engine::Animation** baneri[] = {&m.WinerDole, &m.WinerDoleDesno, &m.WinerGore, &m.WinerGoreDesno};
    engine::GameObject** vatrometi[] = {&m.ParticleDoleFireworks, &m.ParticleDoleDesnoFireworks,
                                        &m.ParticleGoreFireworks, &m.ParticleGoreDesnoFireworks};
    for (std::size_t i = 0; i < kSedista.size(); ++i) {
        const Sediste& sed = kSedista[i];
        std::string ime = sed.ime;
        Vector3 gde{sed.sx * mere.Cetvrt(), sed.sy * 6.6f, -4.8f};
        GameObject* baner = kit::Object(s, nullptr, "Winer" + ime, gde);
        baner->GetTransform().SetLocalEulerAngles({0, 0, sed.sy > 0 ? 180.0f : 0.0f});
        float v = std::min(6.0f, mere.polaSirine - 0.6f);
        kit::Picture(s, baner, "Sjaj" + ime, "pictures/glow", {0, 0, 0.1f}, {v * 1.5f, v * 1.5f}, kBaner)
            ->color = Color::Hex(sed.jaka, 0.8f);
        kit::Picture(s, baner, "Zvezda" + ime, "pictures/star", {}, {v, v}, {kBaner.sortingLayer, 1});
        kit::Label(s, baner, "Deset" + ime, "10", {0, -0.15f * v, -0.05f}, 0.28f * v, Color::Hex(sed.jaka),
                   {kBaner.sortingLayer, 2});
        *baneri[i] = kit::AddAnimation(baner, kit::PopClip(Imena4::kYouWin, 0.2f, 0.6f));
        baner->SetActive(false);

        GameObject* vatromet = kit::Object(s, nullptr, "Particle" + ime + "Fireworks", gde);
        auto* iskre = kit::Object(s, vatromet, "Iskre" + ime)->AddComponent<engine::ParticleSystem>();
        // Over the banner, under the end screen's buttons.
        iskre->sorting = {kPanel.sortingLayer - 1, 0};
        iskre->minSpeed = 3;
        iskre->maxSpeed = 8;
        iskre->gravity = -4;
        iskre->colors = {Color::Hex(sed.jaka), Color::Hex(0xffd23f), Color::White(), Color::Hex(0xff6b6b)};
        auto* v2 = vatromet->AddComponent<Vatromet>();
        v2->iskre = iskre;
        v2->poluprostor = {mere.Cetvrt() * 0.7f, 4};
        vatromet->SetActive(false);
        *vatrometi[i] = vatromet;
    }
    m.ParDole = kit::Object(s, nullptr, "ParDole", {0, -8.5f, -4.9f})->AddComponent<engine::ParticleSystem>();
    m.ParGore = kit::Object(s, nullptr, "ParGore", {0, 8.5f, -4.9f})->AddComponent<engine::ParticleSystem>();

    GameObject* kraj = kit::Object(s, nullptr, "ZadnjiDole", {0, 0, -5.0f});
    m.ZadnjiDole = kraj;
    // Under the scores, which stay bright: the final standing of every player.
    Zatamnjenje(s, kraj, 0.22f, {kSredina.sortingLayer - 1, 0});
    const float sirina = std::min(2 * mere.polaSirine - 1.6f, 7.6f);
    for (int gore = 0; gore < 2; ++gore) {
        const char* strana = gore ? "Gore" : "Dole";
        GameObject* pola = kit::Object(s, kraj, std::string("Kraj") + strana);
        pola->GetTransform().SetLocalEulerAngles({0, 0, gore ? 180.0f : 0.0f});
        tekstovi[gore ? 9 : 8] = SirokoDugme(s, pola, std::string("DugmeRestart") + strana, -5.2f, sirina,
                                             kNarandzasta, "pictures/restart", m);
        tekstovi[gore ? 13 : 12] = SirokoDugme(s, pola, std::string("DugmeMenu") + strana, -8.0f, sirina,
                                               kPlava, "pictures/home", m);
    }
    kraj->SetActive(false);
}

}  // namespace fourplayer::raspored
