// How strong the computer opponent is at each level, measured over many
// seeded games against a perfect X (minimax, picking at random among its
// best moves) and a random X. Games follow the scene's opening rule: the
// computer opens after its own win, otherwise with a draw of 30 %. The table
// is printed; the checks hold what the rules guarantee plus the measured
// ordering, which is exact for these seeds.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "game/tictactoe/Board.h"

using namespace tictactoe;

namespace {

/// Game value for X with `toMove` to play: +1 X wins, 0 draw, -1 O wins.
class Minimax {
public:
    int Value(Board& t, int toMove) {
        int key = Key(t) * 2 + toMove;
        if (memo[key] != kUnknown)
            return memo[key];
        int v;
        if (t.WinningLine(kMarkX) >= 0)
            v = 1;
        else if (t.WinningLine(kMarkO) >= 0)
            v = -1;
        else if (t.EmptyCount() == 0)
            v = 0;
        else {
            v = toMove == kMarkX ? -2 : 2;
            for (int c = 0; c < 9; ++c) {
                if (!t.IsEmpty(c))
                    continue;
                t.Stanje[c] = toMove;
                int child = Value(t, 1 - toMove);
                t.Stanje[c] = kEmpty;
                v = toMove == kMarkX ? std::max(v, child) : std::min(v, child);
            }
        }
        memo[key] = static_cast<signed char>(v);
        return v;
    }
    /// A best move for X, chosen uniformly among the equally good ones.
    int BestForX(Board& t, std::mt19937_64& rng) {
        std::vector<int> best;
        int bestValue = -2;
        for (int c = 0; c < 9; ++c) {
            if (!t.IsEmpty(c))
                continue;
            t.Stanje[c] = kMarkX;
            int v = Value(t, kMarkO);
            t.Stanje[c] = kEmpty;
            if (v > bestValue)
                best.clear(), bestValue = v;
            if (v == bestValue)
                best.push_back(c);
        }
        return best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(rng)];
    }

private:
    static constexpr signed char kUnknown = 5;
    static int Key(const Board& t) {
        int k = 0;
        for (int v : t.Stanje)
            k = k * 3 + (v + 1);
        return k;
    }
    std::array<signed char, 19683 * 2> memo = [] {
        std::array<signed char, 19683 * 2> m{};
        m.fill(kUnknown);
        return m;
    }();
};

int RandomForX(const Board& t, std::mt19937_64& rng) {
    std::vector<int> free;
    for (int c = 0; c < 9; ++c)
        if (t.IsEmpty(c))
            free.push_back(c);
    return free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
}

struct Outcomes {
    int wins = 0, draws = 0, losses = 0;  // from the computer's side
    int Games() const { return wins + draws + losses; }
    double Share(int n) const { return 100.0 * n / Games(); }
    /// Points per game for the computer: a win 1, a draw one half.
    double Points() const { return (wins + 0.5 * draws) / Games(); }
};

enum class Opponent { Perfect, RandomPlayer };

Outcomes PlayOnce(int tezina, Opponent who, int games, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    RandomDraw draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
    Minimax minimax;
    Outcomes outcomes;
    bool botWon = false;
    for (int g = 0; g < games; ++g) {
        Board t;
        bool botToMove = botWon || draw(0, 100) <= 29;
        botWon = false;
        while (true) {
            if (botToMove) {
                t.BotIgra(tezina, draw);
                if (t.WinningLine(kMarkO) >= 0) {
                    ++outcomes.wins;
                    botWon = true;
                    break;
                }
            } else {
                int c = who == Opponent::Perfect ? minimax.BestForX(t, rng) : RandomForX(t, rng);
                t.Stanje[c] = kMarkX;
                if (t.WinningLine(kMarkX) >= 0) {
                    ++outcomes.losses;
                    break;
                }
            }
            if (t.EmptyCount() == 0) {
                ++outcomes.draws;
                break;
            }
            botToMove = !botToMove;
        }
    }
    return outcomes;
}

}  // namespace

TEST(TicTacToeOpponentStrength, StrengthRisesFromEasyToExpert) {
    constexpr int kGames = 20000;
    const char* names[] = {"", "Easy", "Medium", "Hard", "Expert"};
    std::array<Outcomes, 5> againstPerfect, againstRandom;
    std::printf("\nComputer (O) results per level, %d seeded games each (win / draw / loss %%)\n", kGames);
    std::printf("%-8s | vs perfect X           | vs random X\n", "level");
    for (int tezina = kEasy; tezina <= kExpert; ++tezina) {
        againstPerfect[tezina] = PlayOnce(tezina, Opponent::Perfect, kGames, 1000 + tezina);
        againstRandom[tezina] = PlayOnce(tezina, Opponent::RandomPlayer, kGames, 2000 + tezina);
        const Outcomes& p = againstPerfect[tezina];
        const Outcomes& n = againstRandom[tezina];
        std::printf("%-8s | %5.1f / %5.1f / %5.1f  | %5.1f / %5.1f / %5.1f\n", names[tezina], p.Share(p.wins),
                    p.Share(p.draws), p.Share(p.losses), n.Share(n.wins), n.Share(n.draws),
                    n.Share(n.losses));
    }

    for (int tezina = kEasy; tezina <= kExpert; ++tezina) {
        // Nobody beats perfect play.
        EXPECT_EQ(againstPerfect[tezina].wins, 0) << names[tezina];
        if (tezina == kEasy)
            continue;
        EXPECT_GT(againstPerfect[tezina].Points(), againstPerfect[tezina - 1].Points()) << names[tezina];
        EXPECT_GT(againstRandom[tezina].Points(), againstRandom[tezina - 1].Points()) << names[tezina];
        EXPECT_LT(againstRandom[tezina].losses, againstRandom[tezina - 1].losses) << names[tezina];
    }
}

TEST(TicTacToeOpponentStrength, ExpertNeverMissesAWinOrASingleThreat) {
    // At Expert attack and defence never give up: whenever O can win it does,
    // and whenever X threatens exactly one line and O cannot win, O blocks it.
    std::mt19937_64 rng(7);
    RandomDraw draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
    int checked = 0;
    for (int g = 0; g < 3000; ++g) {
        Board t;
        int toMove = g % 2;
        while (t.WinningLine(kMarkX) < 0 && t.WinningLine(kMarkO) < 0 && t.EmptyCount() > 0) {
            if (toMove == kMarkO) {
                Board pre = t;
                bool canWin = false;
                int threats = 0;
                for (int c = 0; c < 9; ++c) {
                    if (!pre.IsEmpty(c))
                        continue;
                    Board tryO = pre, tryX = pre;
                    tryO.Stanje[c] = kMarkO;
                    tryX.Stanje[c] = kMarkX;
                    canWin |= tryO.WinningLine(kMarkO) >= 0;
                    threats += tryX.WinningLine(kMarkX) >= 0 ? 1 : 0;
                }
                t.BotIgra(kExpert, draw);
                if (canWin) {
                    EXPECT_GE(t.WinningLine(kMarkO), 0);
                }
                if (!canWin && threats == 1) {
                    for (int c = 0; c < 9; ++c) {
                        if (!t.IsEmpty(c))
                            continue;
                        Board tryX = t;
                        tryX.Stanje[c] = kMarkX;
                        EXPECT_LT(tryX.WinningLine(kMarkX), 0) << "X still wins at " << c;
                    }
                    ++checked;
                }
            } else {
                t.Stanje[RandomForX(t, rng)] = kMarkX;
            }
            toMove = 1 - toMove;
        }
    }
    EXPECT_GT(checked, 100);
}
