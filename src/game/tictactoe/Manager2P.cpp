#include "game/tictactoe/Manager2P.h"

#include "engine/math/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "game/tictactoe/Manager.h"
#include "game/tictactoe/ResultCounters.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {

void Manager2P::Awake() {
    // The level a caller passes is of no use to two players.
    OnMessage("Resetuj", [this](const engine::MessageArg&) { Resetuj(1); });
    OnMessage("UcitajStatistiku", [this](const engine::MessageArg&) { UcitajStatistiku(); });
}

void Manager2P::Start() {
    UcitajStatistiku();
    tabla.Isprazni();
    bool iksOtvara = engine::Random::Range(0, 100) <= 49;
    PrviIgrac = iksOtvara;
    Igrac1 = iksOtvara;
    Resetuj(1);
}

void Manager2P::Update() {
    std::string name = dodir.Pusten();
    if (!name.empty())
        NaDodir(name);
}

void Manager2P::NaDodir(const std::string& name) {
    int polje = BrojPolja(name);
    if (polje >= 0) {
        if (!krajIgre && tabla.Prazno(polje)) {
            prikaz.Zvuk(kClickSound);
            Unesi(polje, Igrac1 ? kIks : kOks);
        }
        return;
    }
    if (name == kJedanIgrac) {
        krajIgre = false;
        PredajTablu(prikaz, GetGameObject(), Singleplayer, GornjiMulti, SingleGornji);
    }
}

void Manager2P::Unesi(int index, int who) {
    tabla.Stanje[index] = who;
    Igrac1 = who == kOks;
    PromeniPolja();
    ++brojPoteza;
    if (ProveriKrajIgre(kIks))
        StartCoroutine(SacekajIResetuj(2.0f, kPobedaX), "SacekajIResetuj");
    else if (ProveriKrajIgre(kOks))
        StartCoroutine(SacekajIResetuj(2.0f, kPobedaO), "SacekajIResetuj");
    else if (brojPoteza == 9)
        StartCoroutine(SacekajIResetuj(2.0f, kNereseno), "SacekajIResetuj");
}

bool Manager2P::ProveriKrajIgre(int who) {
    int linija = tabla.DobitnaLinija(who);
    prikaz.PrikaziLiniju(linija);
    return linija >= 0;
}

void Manager2P::PromeniPolja() {
    prikaz.PromeniPolja(tabla);
    if (TurnZnak)
        TurnZnak->sharedMaterial = Igrac1 ? prikaz.Iks : prikaz.Oks;
}

engine::Routine Manager2P::SacekajIResetuj(float t, int rezultat) {
    krajIgre = true;
    prikaz.PrikaziPoruku(rezultat);
    prikaz.Zvuk(rezultat == kNereseno ? kCorrectSound : kWinSound);
    PovecajBrojac(brojaci[rezultat == kPobedaX ? 0 : (rezultat == kPobedaO ? 1 : 2)]);
    prikaz.PrikaziRezultate(brojaci[0], brojaci[1], brojaci[2]);
    SacuvajStatistiku();
    co_await engine::WaitForSeconds(t);
    prikaz.SakrijPoruku();
    Resetuj(1);
}

void Manager2P::Resetuj(int /*level*/) {
    tabla.Isprazni();
    prikaz.Isprazni();
    brojPoteza = 0;
    krajIgre = false;
    prikaz.PrikaziRezultate(brojaci[0], brojaci[1], brojaci[2]);
    PromeniPolja();
}

void Manager2P::UcitajStatistiku() {
    if (engine::PlayerPrefs::HasKey(kKljuceviDvojice[0]))
        ProcitajBrojace(kKljuceviDvojice, brojaci);
    else
        OcistiBrojace(kKljuceviDvojice);
    prikaz.PrikaziRezultate(brojaci[0], brojaci[1], brojaci[2]);
}

void Manager2P::SacuvajStatistiku() {
    SacuvajBrojace(kKljuceviDvojice, brojaci);
}

}  // namespace tictactoe
