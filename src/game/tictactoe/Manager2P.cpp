/*
 * Runs the board for two people who share the screen and take turns. OnTap passes a free cell to
 * Unesi with the mark of Igrac1, which is true while X is to move. A finished game starts
 * SacekajIResetuj, which blocks cells through gameOver, counts and saves the result, waits and
 * resets. Resetuj leaves Igrac1 alone, so the turn carries over between games.
 */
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
    board.Clear();
    // Draws 0 to 49 let X open the first game, an even chance; the Resetuj call below keeps that
    // choice and shows it on the turn sign.
    bool xOpens = engine::Random::Range(0, 100) <= 49;
    PrviIgrac = xOpens;
    Igrac1 = xOpens;
    Resetuj(1);
}

void Manager2P::Update() {
    std::string name = tap.Released();
    if (!name.empty())
        OnTap(name);
}

void Manager2P::OnTap(const std::string& name) {
    int cell = BrojPolja(name);
    if (cell >= 0) {
        if (!gameOver && board.IsEmpty(cell)) {
            view.PlaySound(kClickSound);
            Unesi(cell, Igrac1 ? kMarkX : kMarkO);
        }
        return;
    }
    if (name == kOnePlayerName) {
        // The hand-over deactivates this object and with it the timed end, so the block on cells
        // is lifted here.
        gameOver = false;
        HandOverBoard(view, GetGameObject(), Singleplayer, GornjiMulti, SingleGornji);
    }
}

void Manager2P::Unesi(int index, int who) {
    board.Stanje[index] = who;
    // The turn passes before PromeniPolja, which paints the turn sign from it. It passes on the
    // last move too: if X ends the game, O opens the next.
    Igrac1 = who == kMarkO;
    PromeniPolja();
    ++brojPoteza;
    // Wins are tested before the move count, so a line completed by the ninth mark is not taken
    // for a draw.
    if (ProveriKrajIgre(kMarkX))
        StartCoroutine(SacekajIResetuj(2.0f, kXWins), "SacekajIResetuj");
    else if (ProveriKrajIgre(kMarkO))
        StartCoroutine(SacekajIResetuj(2.0f, kOWins), "SacekajIResetuj");
    else if (brojPoteza == 9)
        StartCoroutine(SacekajIResetuj(2.0f, kDraw), "SacekajIResetuj");
}

bool Manager2P::ProveriKrajIgre(int who) {
    int line = board.WinningLine(who);
    view.ShowLine(line);
    return line >= 0;
}

void Manager2P::PromeniPolja() {
    view.PromeniPolja(board);
    if (TurnZnak)
        TurnZnak->sharedMaterial = Igrac1 ? view.Iks : view.Oks;
}

engine::Routine Manager2P::SacekajIResetuj(float t, int result) {
    gameOver = true;
    view.ShowMessage(result);
    view.PlaySound(result == kDraw ? kCorrectSound : kWinSound);
    RaiseCounter(counters[result == kXWins ? 0 : (result == kOWins ? 1 : 2)]);
    view.ShowResults(counters[0], counters[1], counters[2]);
    SacuvajStatistiku();
    co_await engine::WaitForSeconds(t);
    view.HideMessage();
    Resetuj(1);
}

void Manager2P::Resetuj(int /*level*/) {
    board.Clear();
    view.Clear();
    brojPoteza = 0;
    gameOver = false;
    view.ShowResults(counters[0], counters[1], counters[2]);
    // On the emptied board this changes no cell and only refreshes the turn sign.
    PromeniPolja();
}

void Manager2P::UcitajStatistiku() {
    if (engine::PlayerPrefs::HasKey(kTwoPlayerKeys[0]))
        ReadCounters(kTwoPlayerKeys, counters);
    else
        ClearCounters(kTwoPlayerKeys);
    view.ShowResults(counters[0], counters[1], counters[2]);
}

void Manager2P::SacuvajStatistiku() {
    SaveCounters(kTwoPlayerKeys, counters);
}

}  // namespace tictactoe
