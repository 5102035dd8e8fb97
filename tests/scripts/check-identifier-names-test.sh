#!/usr/bin/env bash
# The identifier check on copies of the tree with one name planted in each: an
# invented Serbian local, a Serbian helper in a test, a benchmark's local, a pinned name stretched by
# a Serbian word, a design name that may only stand whole used as a part, and a
# design name taken off the list. Each must fail with a line naming the file and
# the identifier. Serbian inside comments and literals, and longer names built
# on a pinned name, keep passing; so does the tree as it is.
source "$(dirname "$0")/planted-faults.sh" scripts/check-identifier-names.sh src tests bench tools scripts

plant_caught invented-local "src/game/duel/Pitanje.cpp: pozicija:" \
    sed -i '$a int pozicija = 0;' src/game/duel/Pitanje.cpp
plant_caught test-helper "tests/game/duel/PitanjeTests.cpp: Postavi:" \
    sed -i '$a void Postavi();' tests/game/duel/PitanjeTests.cpp
plant_caught benchmark-local "bench/bench_duel.cpp: kraj:" \
    sed -i '$a int kraj = 0;' bench/bench_duel.cpp
plant_caught pinned-stretched "kOdbrojavanjeDole: \"Dole\" is Serbian" \
    sed -i '$a inline constexpr int kOdbrojavanjeDole = 0;' src/game/duel/DuelNames.h
plant_caught whole-name-as-part "tezinaLevel: \"tezina\" is Serbian" \
    sed -i '$a int tezinaLevel = 0;' src/game/duel/Pitanje.cpp
plant_caught unlisted "src/game/duel/ManagerFruit.h: GenerishiPitanje:" \
    sed -i '/^GenerishiPitanje$/d' scripts/design-names.txt
plant_caught no-list "cannot read" rm scripts/design-names.txt

copy=$(fresh_copy literals)
cat >>"$copy/src/game/duel/Pitanje.cpp" <<'EOF'
// pozicija, slotovi /* resenje */
/* Postavi(pogresno1) */
[[maybe_unused]] static const char* kPlantedText = "pozicija \" Dole";
[[maybe_unused]] static const char* kPlantedRaw = R"x(Postavi "Gore")x";
[[maybe_unused]] static const char kPlantedChar = 'D';
EOF
expect_passes literals "$copy"

copy=$(fresh_copy built-on-pinned)
printf '%s\n' 'int AskKomunikacijaAgain = 0;' 'int kPrikaziReklamuRetries = 0;' 'struct PitanjeCase {};' \
    >>"$copy/tests/game/duel/PitanjeTests.cpp"
expect_passes built-on-pinned "$copy"

finish
