// Layout of the duel for a portrait 1080 x 1920 reference (1 unit = 100
// pixels, the field 10.8 wide and 19.2 high). The top player's half is the
// bottom half turned 180 degrees about the centre, so every part of a half is
// laid out once, in the bottom player's frame, and each player reads their own
// panel the right way up. Slots 1 to 3 run left to right in front of the
// bottom player, 4 to 6 left to right as the top player sees them. On a
// landscape screen DuelSeats turns the whole field a quarter turn, so that the
// players sit at the left and right ends; the halves' backgrounds reach far
// past their edges, so that no shape of screen shows a band beside them.
#include "game/duel/GamePlaySceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/duel/AdRequest.h"
#include "game/duel/ComputerOpponent.h"
#include "game/duel/DuelDialogs.h"
#include "game/duel/DuelLayout.h"
#include "game/duel/DuelNames.h"
#include "game/duel/DuelSeats.h"
#include "game/duel/DuelTexts.h"
#include "game/duel/ManagerFruit.h"
#include "game/shared/DuelOptions.h"
#include "game/shared/GameSettingsOwner.h"
#include "game/shared/Sounds.h"
#include "localization/LocalizationKeys.h"
#include "localization/LocalizeMainScene.h"
#include "localization/XMLGlavna2.h"

namespace duel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteShape;
using engine::Vector2;
using engine::Vector3;

// Division sign shown between dividend and divisor.
constexpr char kZnakDeljenja[] = "\xC3\xB7";

constexpr float kRedRezultata = -2.05f;
constexpr float kRedDugmica = -5.35f;
constexpr float kRazmakDugmica = 3.5f;
const Vector2 kVelicinaDugmeta{3.15f, 2.75f};
constexpr float kPanelX = 1.05f;
constexpr float kIzvanEkrana = 22.0f;
// The winner's banner and the computer's name in the game texts.
constexpr int kUnosPobedaBaner = 51;
constexpr int kComputerEntry = 60;

struct Polovina {
    GameObject* koren;
    unsigned boja;
    int prviSlot;        // 1 for the bottom player, 4 for the top one
    const char* strana;  // "Dole" or "Gore"
};

GameObject* NapraviPolovinu(engine::Scene& s, const char* ime, float okret) {
    GameObject* o = kit::Object(s, nullptr, ime);
    o->GetTransform().SetLocalEulerAngles({0, 0, okret});
    return o;
}

void Pozadina(engine::Scene& s, const Polovina& p) {
    GameObject* pozadina = kit::Object(s, p.koren, std::string("Pozadina") + p.strana, {0, -15.0f, 1});
    kit::AddShape(pozadina, SpriteShape::Rectangle, {60, 30.0f}, Color::Hex(p.boja), {kPozadina, 0});
    // A few soft bubbles so the halves do not look flat.
    const Vector3 mehurici[] = {
        {-4.3f, -8.6f, 0.5f}, {4.6f, -7.9f, 0.5f}, {-4.9f, -3.6f, 0.5f}, {4.9f, -0.9f, 0.5f}};
    const float velicine[] = {2.6f, 1.7f, 1.1f, 1.4f};
    for (int i = 0; i < 4; ++i)
        kit::AddShape(kit::Object(s, p.koren, "Mehur", mehurici[i]), SpriteShape::Circle,
                      {velicine[i], velicine[i]}, Color(1, 1, 1, 0.13f), {kUkras, 0});
}

// Under the score square, the points this seat plays to: a star and the number.
engine::TextLabel* Target(engine::Scene& s, const Polovina& p) {
    GameObject* o =
        kit::Object(s, p.koren, std::string("Target") + p.strana, {-3.95f, kRedRezultata - 1.42f, 0});
    kit::AddShape(o, SpriteShape::RoundedRectangle, {1.95f, 0.72f}, kit::Shade(p.boja, 0.72f), {kPanel, 0})
        ->cornerRadius = 0.5f;
    kit::AddShape(kit::Object(s, o, std::string("TargetStar") + p.strana, {-0.5f, 0, 0}),
                  SpriteShape::Texture, {0.56f, 0.56f}, Color::White(), {kTekst, 0})
        ->texture = "pictures/star";
    return kit::Label(s, o, std::string("TargetText") + p.strana, "10", {0.28f, 0, 0}, 0.5f, Color::White(),
                      {kTekst, kRedTeksta});
}

engine::TextLabel* Kockica(engine::Scene& s, const Polovina& p, engine::SpriteRenderer*& kockica) {
    GameObject* o = kit::Object(s, p.koren, std::string("Kockica") + p.strana, {-3.95f, kRedRezultata, 0});
    kit::Shadow(s, o, o->Name() + "Senka", kSenkaPomak, {1.95f, 1.95f}, kit::Shade(p.boja, 0.7f),
                {kKockicaSloj, -1}, kSenkaUgao, SpriteShape::RoundedRectangle);
    kockica =
        kit::AddShape(o, SpriteShape::RoundedRectangle, {1.95f, 1.95f}, Color::White(), {kKockicaSloj, 0});
    kockica->cornerRadius = 0.25f;
    return kit::Label(s, o, std::string("Score") + p.strana, "0", {}, 1.25f, kit::Shade(p.boja, 0.8f),
                      {kKockicaSloj, kRedTeksta});
}

engine::TextLabel* Panel(engine::Scene& s, const Polovina& p, engine::Animation*& animacija) {
    GameObject* o = kit::Object(s, p.koren, std::string("Math") + p.strana, {kPanelX, kRedRezultata, 0});
    kit::Shadow(s, o, o->Name() + "Senka", kSenkaPomak, {7.55f, 1.95f}, kit::Shade(p.boja, 0.7f),
                {kPanel, -1}, kSenkaUgao, SpriteShape::RoundedRectangle);
    kit::AddShape(o, SpriteShape::RoundedRectangle, {7.55f, 1.95f}, Color::Hex(kKrem), {kPanel, 0})
        ->cornerRadius = 0.3f;
    animacija = o->AddComponent<engine::Animation>();
    std::string dole = std::string(p.strana) == "Dole" ? Imena::kOdlaziDole : Imena::kOdlaziGore;
    std::string dolazi = std::string(p.strana) == "Dole" ? Imena::kDolaziDole : Imena::kDolaziGore;
    animacija->AddClip(kit::SlideXClip(dole, kPanelX, kPanelX - kIzvanEkrana, 0.3f));
    animacija->AddClip(kit::SlideXClip(dolazi, kPanelX + kIzvanEkrana, kPanelX, 0.3f));
    return kit::Label(s, o, std::string("Jednacina") + p.strana, "?", {}, 1.1f, Color::Hex(kTamna),
                      {kTekst, kRedTeksta});
}

// Three answer buttons of one player with the keys that press them shown below
// (against the computer the child's buttons show both key sets, the computer's none).
void Dugmici(engine::Scene& s, const Polovina& p, GameObject* grupa, ManagerFruit* m,
             engine::TextLabel** tekstovi) {
    const bool computerSide = m->againstComputer && p.prviSlot == 4;
    const bool bothSets = m->againstComputer && p.prviSlot == 1;
    for (int i = 0; i < 3; ++i) {
        int slot = p.prviSlot + i;
        std::string ime = std::string(Imena::kDugmeRez) + std::to_string(slot);
        GameObject* d = kit::Object(s, grupa, ime, {(i - 1) * kRazmakDugmica, kRedDugmica, 0});
        kit::Shadow(s, d, d->Name() + "Senka", kSenkaPomak, kVelicinaDugmeta, kit::Shade(p.boja, 0.65f),
                    {kPanel, -1}, kSenkaUgao, SpriteShape::RoundedRectangle);
        kit::AddShape(d, SpriteShape::RoundedRectangle, kVelicinaDugmeta, Color::White(), {kPanel, 0})
            ->cornerRadius = 0.28f;
        kit::AddCollider(d, kVelicinaDugmeta);
        d->AddComponent<engine::Animation>()->AddClip(kit::PopClip(Imena::kPritisak, 0.86f, 0.16f));
        tekstovi[i] = kit::Label(s, d, "Rez" + std::to_string(slot) + "Tekst", "", {}, 1.3f,
                                 Color::Hex(kTamna), {kTekst, kRedTeksta});
        m->dugmiciRez[static_cast<std::size_t>(slot - 1)] = d;

        if (computerSide)
            continue;
        GameObject* taster = kit::Object(s, grupa, "Taster" + std::to_string(slot),
                                         {(i - 1) * kRazmakDugmica, kRedDugmica - 2.0f, 0});
        std::string keys = engine::KeyName(m->tasteri[static_cast<std::size_t>(slot - 1)]);
        if (bothSets)
            keys += std::string(" / ") + engine::KeyName(m->otherKeys[static_cast<std::size_t>(i)]);
        kit::AddShape(taster, SpriteShape::RoundedRectangle, {bothSets ? 1.9f : 0.9f, 0.8f},
                      kit::Shade(p.boja, 0.72f), {kPanel, 0})
            ->cornerRadius = 0.3f;
        kit::Label(s, taster, "Taster" + std::to_string(slot) + "Slovo", keys, {}, 0.5f, Color::White(),
                   {kTekst, kRedTeksta});
    }
}

// One player's count-down number in a ring that pulses with each count.
engine::TextLabel* BrojOdbrojavanja(engine::Scene& s, GameObject* grupa, const Polovina& p, float okret,
                                    engine::Animation*& animacija) {
    GameObject* koren = kit::Object(s, grupa, std::string("Odbrojavanje") + p.strana);
    koren->GetTransform().SetLocalEulerAngles({0, 0, okret});
    GameObject* o = kit::Object(s, koren, std::string("BrojiAnimator") + p.strana, {0, -5.2f, 0});
    kit::AddShape(o, SpriteShape::Circle, {3.6f, 3.6f}, Color::Hex(kZuta), {kOdbrojavanjeSloj, 0});
    kit::AddShape(kit::Object(s, o, std::string("Prsten") + p.strana), SpriteShape::Ring, {4.1f, 4.1f},
                  Color::White(), {kOdbrojavanjeSloj, 1});
    GameObject* spremi = kit::Object(s, koren, std::string("Spremi") + p.strana, {0, -8.3f, 0});
    kit::AddShape(spremi, SpriteShape::RoundedRectangle, {6.8f, 1.1f}, Color::Hex(kTamna, 0.85f),
                  {kOdbrojavanjeSloj, 0})
        ->cornerRadius = 0.5f;
    kit::Label(s, spremi, std::string("SpremiTekst") + p.strana, "Get ready!", {}, 0.66f, Color::White(),
               {kOdbrojavanjeSloj + 1, kRedTeksta})
        ->maxWidth = 6.4f;
    animacija = o->AddComponent<engine::Animation>();
    engine::AnimationClip c;
    c.name = Imena::kOdbrojavanje;
    c.length = 0.95f;
    c.wrapMode = engine::WrapMode::Loop;
    std::vector<engine::Keyframe> k = {{0, 1.3f}, {0.3f, 1.0f}, {0.95f, 1.0f}};
    c.Curve(engine::AnimProperty::ScaleX, k).Curve(engine::AnimProperty::ScaleY, k);
    animacija->AddClip(c);
    return kit::Label(s, o, std::string("TekstBroj") + p.strana, "3", {}, 2.3f, Color::Hex(kTamna),
                      {kOdbrojavanjeSloj + 1, kRedTeksta});
}

// The winner's banner, hidden until the win, and the burst of confetti behind it.
engine::Animation* Pobeda(engine::Scene& s, const Polovina& p, engine::ParticleSystem*& cestice) {
    GameObject* o = kit::Object(s, p.koren, std::string("Winer") + p.strana, {0, -4.6f, -0.2f});
    o->GetTransform().SetLocalScale({0, 0, 1});
    kit::Shadow(s, o, o->Name() + "Senka", kSenkaPomak, {9.4f, 3.2f}, Color(0, 0, 0, 0.25f),
                {kPobedaSloj, -1}, kSenkaUgao, SpriteShape::RoundedRectangle);
    kit::AddShape(o, SpriteShape::RoundedRectangle, {9.4f, 3.2f}, Color::Hex(kZuta), {kPobedaSloj, 0})
        ->cornerRadius = 0.35f;
    // Between the two stars; a long word wraps onto a second line.
    kit::Label(s, o, std::string("YouWinTekst") + p.strana, "YOU WIN!", {}, 1.2f, Color::Hex(kTamna),
               {kPobedaSloj + 1, kRedTeksta})
        ->maxWidth = 5.9f;
    for (float x : {-3.75f, 3.75f})
        kit::AddShape(kit::Object(s, o, "Zvezda", {x, 0, 0}), SpriteShape::Texture, {1.5f, 1.5f},
                      Color::White(), {kPobedaSloj + 1, 0})
            ->texture = "pictures/star";
    auto* a = o->AddComponent<engine::Animation>();
    engine::AnimationClip c = kit::PopClip(Imena::kYouWin, 0.0f, 0.55f);
    c.wrapMode = engine::WrapMode::ClampForever;
    c.Curve(engine::AnimProperty::RotZ, {{0, -10}, {0.33f, 4}, {0.55f, 0}});
    a->AddClip(c);
    o->SetActive(false);

    cestice = kit::Object(s, p.koren, std::string("Win") + p.strana, {0, -4.6f, -0.3f})
                  ->AddComponent<engine::ParticleSystem>();
    cestice->minSpeed = 4;
    cestice->maxSpeed = 11;
    cestice->minLifetime = 1.2f;
    cestice->maxLifetime = 2.6f;
    cestice->spawnRadius = 1.0f;
    return a;
}

engine::TextLabel* LabelaObjekta(engine::Scene& s, const std::string& ime) {
    GameObject* o = s.FindAny(ime);
    return o ? o->GetComponent<engine::TextLabel>() : nullptr;
}

// The texts in the stored language: the duel's loader for the count-down and
// the dialogs' buttons and title, the entry list for the rest.
void NapraviTekstove(engine::Scene& s, DuelDijalozi& d) {
    GameObject* o = kit::Object(s, nullptr, "Tekstovi");
    auto* glavna = o->AddComponent<localization::XMLGlavna2>();
    glavna->normalFont = localization::kFontUniversal;
    glavna->specialFont = localization::kFontWideLatin;
    glavna->Tekstovi = {LabelaObjekta(s, "SpremiTekstDole"),
                        LabelaObjekta(s, "SpremiTekstGore"),
                        d.pauzaMeni[0],
                        d.pauzaMeni[1],
                        d.pauzaRestart[0],
                        d.pauzaRestart[1],
                        d.pauzaNastavi[0],
                        d.pauzaNastavi[1],
                        d.krajMeni[0],
                        d.krajMeni[1],
                        d.krajNaslov[0],
                        d.krajNaslov[1]};
    o->AddComponent<DuelTekstovi>()->glavna = glavna;
    auto* ostali = o->AddComponent<localization::LocalizeMainScene>();
    ostali->localizationTexts = d.ostaliTekstovi;
    for (const char* ime : {"YouWinTekstDole", "YouWinTekstGore"})
        ostali->localizationTexts.push_back({s.FindAny(ime), kUnosPobedaBaner});
}

// Where the top player's keys would be: who plays there, turned to be read by the child.
GameObject* ComputerCaption(engine::Scene& s, const Polovina& p) {
    GameObject* o = kit::Object(s, p.koren, "ComputerCaption", {0, kRedDugmica - 2.0f, 0});
    o->GetTransform().SetLocalEulerAngles({0, 0, 180});
    kit::AddShape(o, SpriteShape::RoundedRectangle, {4.6f, 0.8f}, kit::Shade(p.boja, 0.72f), {kPanel, 0})
        ->cornerRadius = 0.5f;
    auto* caption =
        kit::Label(s, o, "ComputerCaptionText", "Computer", {}, 0.5f, Color::White(), {kTekst, kRedTeksta});
    caption->maxWidth = 4.3f;
    return caption->GetGameObject();
}

GameObject* DugmePauza(engine::Scene& s) {
    GameObject* o = kit::Object(s, nullptr, Imena::kPauseButtonSprite, {0, 0, -0.1f});
    kit::AddShape(o, SpriteShape::Circle, {1.55f, 1.55f}, Color::Hex(kZuta), {kPanel, 0});
    kit::AddShape(kit::Object(s, o, "PauzaPrsten"), SpriteShape::Ring, {1.75f, 1.75f}, Color::White(),
                  {kPanel, 1});
    for (float x : {-0.2f, 0.2f})
        kit::AddShape(kit::Object(s, o, "PauzaCrta", {x, 0, 0}), SpriteShape::RoundedRectangle, {0.22f, 0.7f},
                      Color::Hex(kTamna), {kTekst, 0})
            ->cornerRadius = 0.5f;
    kit::AddCollider(o, {1.8f, 1.8f});
    o->AddComponent<engine::Animation>()->AddClip(kit::PopClip(Imena::kPritisak, 0.86f, 0.16f));
    return o;
}

}  // namespace

void BuildGamePlayScene(engine::Scene& s) {
    // The play field stays whole on every window: narrower ones zoom out.
    engine::Camera* kamera = kit::MainCamera(s, 9.6f, Color::Hex(kTamna));
    auto* sedista = kamera->GetGameObject()->AddComponent<DuelSeats>();

    GameObject* kontrola = kit::Object(s, nullptr, "ManagerFruit");
    auto* m = kontrola->AddComponent<ManagerFruit>();
    auto* zahtev = kontrola->AddComponent<ZahtevReklame>();
    m->zahtevReklame = zahtev;
    m->gameSettings = &shared::SharedGameSettings();
    m->Telefon = true;
    m->nesto = kZnakDeljenja;
    const shared::DuelOptions options = shared::DuelOptions::Load();
    m->pointsToWin = options.pointsToWin;
    m->againstComputer = options.againstComputer;

    Polovina dole{NapraviPolovinu(s, "PolovinaDole", 0), kPlava, 1, "Dole"};
    Polovina gore{NapraviPolovinu(s, "PolovinaGore", 180), kNarandzasta, 4, "Gore"};
    for (const Polovina* p : {&dole, &gore})
        Pozadina(s, *p);
    sedista->middle = kit::Object(s, nullptr, "Sredina", {0, 0, 0.5f});
    kit::AddShape(sedista->middle, SpriteShape::Rectangle, {60, 1.1f}, Color::Hex(kTamna), {kUkras, 0});

    m->ScoreDole = Kockica(s, dole, m->kockica1);
    m->ScoreGore = Kockica(s, gore, m->kockica2);
    m->targetLabels = {Target(s, dole), Target(s, gore)};
    m->jednacina = Panel(s, dole, m->MathDole);
    m->jednacina2 = Panel(s, gore, m->MathGore);

    GameObject* dugmici = kit::Object(s, nullptr, "DugmiciSveMath");
    GameObject* dugmiciDole = kit::Object(s, dugmici, "DugmiciDole");
    GameObject* dugmiciGore = kit::Object(s, dugmici, "DugmiciGore");
    dugmiciGore->GetTransform().SetLocalEulerAngles({0, 0, 180});
    engine::TextLabel* tekstovi[6] = {};
    Dugmici(s, dole, dugmiciDole, m, tekstovi);
    Dugmici(s, gore, dugmiciGore, m, tekstovi + 3);
    m->rez1tekst = tekstovi[0];
    m->rez2tekst = tekstovi[1];
    m->rez3tekst = tekstovi[2];
    m->rez4tekst = tekstovi[3];
    m->rez5tekst = tekstovi[4];
    m->rez6tekst = tekstovi[5];
    m->DugmiciSveMath = dugmici;
    dugmici->SetActive(false);

    m->WinerDole = Pobeda(s, dole, m->WinDole);
    m->WinerGore = Pobeda(s, gore, m->WinGore);

    GameObject* odbrojavanje = kit::Object(s, nullptr, "OdbrojavanjeCelo", {0, 0, -0.5f});
    kit::AddShape(odbrojavanje, SpriteShape::Rectangle, {60, 40}, Color(0.05f, 0.07f, 0.15f, 0.45f),
                  {kOdbrojavanjeSloj - 1, 0});
    m->TekstBrojDole = BrojOdbrojavanja(s, odbrojavanje, dole, 0, m->BrojiAnimator);
    m->TekstBrojGore = BrojOdbrojavanja(s, odbrojavanje, gore, 180, m->BrojiAnimator2);
    m->OdbrojavanjeCelo = odbrojavanje;

    GameObject* pauza = DugmePauza(s);
    m->pauseButton = pauza;
    DuelDijalozi dijalozi = NapraviDijaloge(s, pauza, zahtev, m->againstComputer);
    if (m->againstComputer) {
        auto* computer = kontrola->AddComponent<ComputerOpponent>();
        computer->duel = m;
        computer->pace = &SharedComputerPace();
        dijalozi.ostaliTekstovi.push_back({ComputerCaption(s, gore), kComputerEntry});
    }
    m->pauseDialog = dijalozi.pauza;
    m->finishDialog = dijalozi.kraj;
    m->krajDijalog = dijalozi.krajDijalog;
    NapraviTekstove(s, dijalozi);

    sedista->seats = {{dole.koren, 0}, {gore.koren, 180}, {dugmiciDole, 0}, {dugmiciGore, 180}};
    for (const char* strana : {"Dole", "Gore"}) {
        GameObject* broj = s.FindAny(std::string("Odbrojavanje") + strana);
        sedista->seats.push_back({broj, std::string(strana) == "Gore" ? 180.0f : 0.0f});
    }
    for (const auto& par : dijalozi.strane) {
        sedista->seats.push_back({par[0], 0});
        sedista->seats.push_back({par[1], 180});
    }
    sedista->Apply();

    GameObject* zvukovi = kit::Object(s, nullptr, "Zvukovi");
    m->WinerZvuk = kit::Sound(s, zvukovi, "WinerZvuk", shared::Sounds::kWin);
    m->PogodioZvuk = kit::Sound(s, zvukovi, "PogodioZvuk", shared::Sounds::kCorrect);
    m->PromashioZvuk = kit::Sound(s, zvukovi, "PromashioZvuk", shared::Sounds::kWrong);
    m->DugmeSound = kit::Sound(s, zvukovi, "DugmeSound", shared::Sounds::kClick);
    m->odbrojavanjeSound = kit::Sound(s, zvukovi, "odbrojavanjeSound", shared::Sounds::kCountdown);
}

}  // namespace duel
