#include "game/tictactoe/Manager.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/tictactoe/ResultCounters.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {
namespace {

const Kocka kKocka = [](int lo, int hi) { return engine::Random::Range(lo, hi); };

constexpr float kTrajanjePoruke = 2.0f;
constexpr int kPobedaZaPodizanje = 5;

int ArgInt(const engine::MessageArg& arg, int fallback) {
    if (auto i = std::get_if<int>(&arg))
        return *i;
    return fallback;
}

}  // namespace

void PosaljiAkoMoze(engine::GameObject* target, const std::string& message, const engine::MessageArg& arg) {
    if (!target || !target->ActiveInHierarchy())
        return;
    for (const auto& c : target->Components())
        if (c->HandlesMessage(message)) {
            target->SendMessage(message, arg);
            return;
        }
}

void PredajTablu(const PrikazTable& prikaz, engine::GameObject* ja, engine::GameObject* drugi,
                 engine::GameObject* mojGornji, engine::GameObject* drugiGornji) {
    prikaz.Zvuk(kClickSound);
    prikaz.SakrijPoruku();
    if (mojGornji)
        mojGornji->SetActive(false);
    if (drugiGornji)
        drugiGornji->SetActive(true);
    if (drugi)
        drugi->SetActive(true);
    PosaljiAkoMoze(drugi, "Resetuj", kEasy);
    PosaljiAkoMoze(drugi, "UcitajStatistiku");
    ja->SetActive(false);
}

void Manager::Awake() {
    OnMessage("Resetuj", [this](const engine::MessageArg& a) { Resetuj(ArgInt(a, kEasy)); });
    OnMessage("UcitajStatistiku", [this](const engine::MessageArg&) { UcitajStatistiku(); });
}

void Manager::Start() {
    UcitajStatistiku();
    tabla.Isprazni();
    if (engine::Random::Range(0, 100) <= 29)
        BotIgra();
}

void Manager::Update() {
    std::string name = dodir.Pusten();
    if (!name.empty())
        NaDodir(name);
}

void Manager::NaDodir(const std::string& name) {
    int polje = BrojPolja(name);
    if (polje >= 0) {
        if (mozeDaIgra && Igrac1 && tabla.Prazno(polje)) {
            prikaz.Zvuk(kClickSound);
            Unesi(polje, kIks);
        }
        return;
    }
    for (int level = kEasy; level <= kExpert; ++level) {
        if (name != kImenaTezina[level - 1])
            continue;
        prikaz.Zvuk(kClickSound);
        if (Tezina != level) {
            Resetuj(level);
            brojPobedaNaTezini = 0;
        }
        return;
    }
    if (name == kDvaIgraca) {
        mozeDaIgra = true;
        PredajTablu(prikaz, GetGameObject(), Multiplayer, GornjiSingle, GornjiMulti);
    }
}

void Manager::Unesi(int index, int who) {
    if (who == kIks)
        tabla.Stanje[index] = kIks;
    PromeniPolja();
    ++brojPoteza;
    if (ProveriKrajIgre(kIks))
        StartCoroutine(SacekajIResetuj(kTrajanjePoruke, kPobedaX), "SacekajIResetuj");
    else if (brojPoteza == 9)
        StartCoroutine(SacekajIResetuj(kTrajanjePoruke, kNereseno), "SacekajIResetuj");
    else
        BotIgra();
}

void Manager::BotIgra() {
    if (tabla.BotIgra(Tezina, kKocka) < 0)
        return;
    PromeniPolja();
    ++brojPoteza;
    if (ProveriKrajIgre(kOks)) {
        BotPobedio = true;
        StartCoroutine(SacekajIResetuj(kTrajanjePoruke, kPobedaO), "SacekajIResetuj");
    } else if (brojPoteza == 9) {
        StartCoroutine(SacekajIResetuj(kTrajanjePoruke, kNereseno), "SacekajIResetuj");
    }
}

bool Manager::ProveriKrajIgre(int who) {
    int linija = tabla.DobitnaLinija(who);
    prikaz.PrikaziLiniju(linija);
    return linija >= 0;
}

void Manager::Izbroji(int rezultat) {
    int kolona = rezultat == kPobedaX ? 0 : (rezultat == kPobedaO ? 1 : 2);
    PovecajBrojac(brojaci[kolona]);
    PovecajBrojac(brojaci[3 * Tezina + kolona]);
    if (rezultat != kPobedaX)
        return;
    ++brojPobedaNaTezini;
    if (Tezina < kExpert && brojPobedaNaTezini >= kPobedaZaPodizanje) {
        brojPobedaNaTezini = 0;
        ++Tezina;
    }
}

engine::Routine Manager::SacekajIResetuj(float t, int rezultat) {
    mozeDaIgra = false;
    prikaz.PrikaziPoruku(rezultat);
    prikaz.Zvuk(rezultat == kPobedaX ? kWinSound : (rezultat == kPobedaO ? kWrongSound : kCorrectSound));
    Izbroji(rezultat);
    PrikaziUkupno();
    SacuvajStatistiku();
    co_await engine::WaitForSeconds(t);

    prikaz.SakrijPoruku();
    ++brojIgara;
    if (brojIgara % 3 == 0) {
        try {
            engine::HostActivity::Call(kReklameMethod);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("The interstitial request failed: ") + e.what());
        }
    }
    Resetuj(Tezina);
    mozeDaIgra = true;
}

void Manager::Resetuj(int level) {
    if (level < kEasy || level > kExpert) {
        engine::Log::Warning("Tic-tac-toe level " + std::to_string(level) + " does not exist; playing Easy");
        level = kEasy;
    }
    tabla.Isprazni();
    prikaz.Isprazni();
    brojPoteza = 0;
    engine::GameObject* dugme = Tezine[level - 1];
    if (Obelezi && dugme) {
        auto& t = Obelezi->GetTransform();
        t.SetPosition(dugme->GetTransform().Position());
        float sirina = 0;
        if (auto sr = dugme->GetComponent<engine::SpriteRenderer>())
            sirina = sr->size.x * dugme->GetTransform().LossyScale().x;
        auto s = t.LocalScale();
        t.SetLocalScale({sirina + 0.6f, s.y, s.z});
    }
    Tezina = level;
    if (engine::Random::Range(0, 100) <= 29 || BotPobedio)
        BotIgra();
    BotPobedio = false;
    PrikaziUkupno();
}

void Manager::PrikaziUkupno() {
    prikaz.PrikaziRezultate(brojaci[0], brojaci[1], brojaci[2]);
}

void Manager::UcitajStatistiku() {
    if (engine::PlayerPrefs::HasKey(kKljuceviJednog[0]))
        ProcitajBrojace(kKljuceviJednog, brojaci);
    else
        OcistiBrojace(kKljuceviJednog);
    PrikaziUkupno();
}

void Manager::SacuvajStatistiku() {
    SacuvajBrojace(kKljuceviJednog, brojaci);
}

void Manager::ResetujStatistiku() {
    OcistiBrojace(kKljuceviJednog);
}

}  // namespace tictactoe
