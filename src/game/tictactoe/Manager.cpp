/*
 * Runs the one-player game from tap to restart. A released tap goes through OnTap to Unesi, which
 * places X and either ends the game or lets BotIgra answer with O in the same call. Both end a
 * game by starting SacekajIResetuj, which blocks cell taps, counts and saves the result, waits,
 * and calls Resetuj. The level, counters and move count are shared by all these steps. Awake
 * registers the messages through which the other controller restarts this one.
 */
#include "game/tictactoe/Manager.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/tictactoe/ResultCounters.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {
namespace {

const RandomDraw kEngineDraw = [](int lo, int hi) { return engine::Random::Range(lo, hi); };

constexpr float kMessageSeconds = 2.0f;
constexpr int kWinsToLevelUp = 5;

int ArgInt(const engine::MessageArg& arg, int fallback) {
    if (auto i = std::get_if<int>(&arg))
        return *i;
    return fallback;
}

}  // namespace

// Looks for a handler first and sends the message once, however many components handle it.
void SendIfHandled(engine::GameObject* target, const std::string& message, const engine::MessageArg& arg) {
    if (!target || !target->ActiveInHierarchy())
        return;
    for (const auto& c : target->Components())
        if (c->HandlesMessage(message)) {
            target->SendMessage(message, arg);
            return;
        }
}

void HandOverBoard(const BoardView& view, engine::GameObject* ja, engine::GameObject* other,
                   engine::GameObject* myTopPanel, engine::GameObject* otherTopPanel) {
    view.PlaySound(kClickSound);
    view.HideMessage();
    if (myTopPanel)
        myTopPanel->SetActive(false);
    if (otherTopPanel)
        otherTopPanel->SetActive(true);
    // The other controller must be active before the messages go out, since SendIfHandled ignores
    // an inactive target.
    if (other)
        other->SetActive(true);
    SendIfHandled(other, "Resetuj", kEasy);
    SendIfHandled(other, "UcitajStatistiku");
    // This comes last because it deactivates the object whose controller is making the call.
    ja->SetActive(false);
}

void Manager::Awake() {
    OnMessage("Resetuj", [this](const engine::MessageArg& a) { Resetuj(ArgInt(a, kEasy)); });
    OnMessage("UcitajStatistiku", [this](const engine::MessageArg&) { UcitajStatistiku(); });
}

void Manager::Start() {
    UcitajStatistiku();
    board.Clear();
    // Draws 0 to 29 of 100 let the computer open, about three games in ten.
    if (engine::Random::Range(0, 100) <= 29)
        BotIgra();
}

void Manager::Update() {
    std::string name = tap.Released();
    if (!name.empty())
        OnTap(name);
}

void Manager::OnTap(const std::string& name) {
    int cell = BrojPolja(name);
    if (cell >= 0) {
        if (mozeDaIgra && Igrac1 && board.IsEmpty(cell)) {
            view.PlaySound(kClickSound);
            Unesi(cell, kMarkX);
        }
        return;
    }
    for (int level = kEasy; level <= kExpert; ++level) {
        if (name != kDifficultyNames[level - 1])
            continue;
        view.PlaySound(kClickSound);
        // Tapping the current level only clicks; another level restarts the board and the count of
        // wins towards the next level.
        if (Tezina != level) {
            Resetuj(level);
            brojPobedaNaTezini = 0;
        }
        return;
    }
    if (name == kTwoPlayersName) {
        // Deactivation stops the timed end that would have set this back, so it is set here;
        // otherwise cell taps could stay blocked on return.
        mozeDaIgra = true;
        HandOverBoard(view, GetGameObject(), Multiplayer, GornjiSingle, GornjiMulti);
    }
}

void Manager::Unesi(int index, int who) {
    if (who == kMarkX)
        board.Stanje[index] = kMarkX;
    PromeniPolja();
    ++brojPoteza;
    // The win is tested before the move count, because the ninth mark can also complete a line.
    if (ProveriKrajIgre(kMarkX))
        StartCoroutine(SacekajIResetuj(kMessageSeconds, kXWins), "SacekajIResetuj");
    else if (brojPoteza == 9)
        StartCoroutine(SacekajIResetuj(kMessageSeconds, kDraw), "SacekajIResetuj");
    else
        BotIgra();
}

void Manager::BotIgra() {
    if (board.BotIgra(Tezina, kEngineDraw) < 0)
        return;
    PromeniPolja();
    ++brojPoteza;
    if (ProveriKrajIgre(kMarkO)) {
        BotPobedio = true;
        StartCoroutine(SacekajIResetuj(kMessageSeconds, kOWins), "SacekajIResetuj");
    } else if (brojPoteza == 9) {
        StartCoroutine(SacekajIResetuj(kMessageSeconds, kDraw), "SacekajIResetuj");
    }
}

bool Manager::ProveriKrajIgre(int who) {
    int line = board.WinningLine(who);
    view.ShowLine(line);
    return line >= 0;
}

void Manager::CountMarks(int result) {
    int kolona = result == kXWins ? 0 : (result == kOWins ? 1 : 2);
    RaiseCounter(counters[kolona]);
    // Counters 0 to 2 are overall totals and each level has three more: an O win at Medium raises
    // 1 and 3 * 2 + 1 = 7. This must precede the level change below, so the fifth win counts for
    // the level it was played at.
    RaiseCounter(counters[3 * Tezina + kolona]);
    if (result != kXWins)
        return;
    // Losses and draws leave this count alone, so the five wins need not be in a row.
    ++brojPobedaNaTezini;
    if (Tezina < kExpert && brojPobedaNaTezini >= kWinsToLevelUp) {
        brojPobedaNaTezini = 0;
        ++Tezina;
    }
}

engine::Routine Manager::SacekajIResetuj(float t, int result) {
    mozeDaIgra = false;
    view.ShowMessage(result);
    view.PlaySound(result == kXWins ? kWinSound : (result == kOWins ? kWrongSound : kCorrectSound));
    CountMarks(result);
    ShowTotals();
    // Saved before the wait, so a hand-over during the message does not lose the result.
    SacuvajStatistiku();
    co_await engine::WaitForSeconds(t);

    view.HideMessage();
    ++brojIgara;
    if (brojIgara % 3 == 0) {
        // An exception leaving here would skip the reset below and leave mozeDaIgra false, so a
        // failed request is only logged.
        try {
            engine::HostActivity::Call(kAdsMethod);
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
    board.Clear();
    view.Clear();
    brojPoteza = 0;
    engine::GameObject* dugme = Tezine[level - 1];
    if (Obelezi && dugme) {
        auto& t = Obelezi->GetTransform();
        t.SetPosition(dugme->GetTransform().Position());
        // The marker is 0.6 wider than the button's scaled face: a size of 4 at scale 0.5 gives
        // 2.6. Without a sprite the width stays 0 and the marker is 0.6.
        float sirina = 0;
        if (auto sr = dugme->GetComponent<engine::SpriteRenderer>())
            sirina = sr->size.x * dugme->GetTransform().LossyScale().x;
        auto s = t.LocalScale();
        t.SetLocalScale({sirina + 0.6f, s.y, s.z});
    }
    // Set before BotIgra, which reads it to choose the opening move's strength.
    Tezina = level;
    // After a computer win the computer opens whatever the draw; the flag is then cleared, so it
    // holds for one restart.
    if (engine::Random::Range(0, 100) <= 29 || BotPobedio)
        BotIgra();
    BotPobedio = false;
    ShowTotals();
}

void Manager::ShowTotals() {
    view.ShowResults(counters[0], counters[1], counters[2]);
}

void Manager::UcitajStatistiku() {
    // The first key stands for the whole set: when it is present, all counters are read.
    if (engine::PlayerPrefs::HasKey(kOnePlayerKeys[0]))
        ReadCounters(kOnePlayerKeys, counters);
    else
        ClearCounters(kOnePlayerKeys);
    ShowTotals();
}

void Manager::SacuvajStatistiku() {
    SaveCounters(kOnePlayerKeys, counters);
}

void Manager::ResetujStatistiku() {
    ClearCounters(kOnePlayerKeys);
}

}  // namespace tictactoe
