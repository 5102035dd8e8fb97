// How long one computer move takes at each level, from the positions a game
// meets: an empty board, an early reply, and a crowded middle game.
#include <benchmark/benchmark.h>

#include <random>

#include "game/tictactoe/Board.h"

using namespace tictactoe;

namespace {

void BotMove(benchmark::State& state, std::initializer_list<int> crosses,
             std::initializer_list<int> noughts) {
    int tezina = static_cast<int>(state.range(0));
    std::mt19937_64 rng(1);
    RandomDraw draw = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); };
    Board start;
    for (int c : crosses)
        start.Stanje[c] = kMarkX;
    for (int c : noughts)
        start.Stanje[c] = kMarkO;
    for (auto _ : state) {
        Board t = start;
        benchmark::DoNotOptimize(t.BotIgra(tezina, draw));
        benchmark::DoNotOptimize(t.Stanje);
    }
}

void EmptyBoard(benchmark::State& s) {
    BotMove(s, {}, {});
}
void AfterCorner(benchmark::State& s) {
    BotMove(s, {0}, {});
}
void MiddleGame(benchmark::State& s) {
    BotMove(s, {0, 8, 5}, {4, 2});
}

}  // namespace

BENCHMARK(EmptyBoard)->DenseRange(1, 4);
BENCHMARK(AfterCorner)->DenseRange(1, 4);
BENCHMARK(MiddleGame)->DenseRange(1, 4);
BENCHMARK_MAIN();
