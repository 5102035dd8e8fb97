#!/usr/bin/env bash
# The file-name check passes on the tree, passes on pinned names and English
# names in a small tree of its own, and fails on each Serbian-named file
# planted in that tree, naming the file.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check="$root/scripts/check-file-names.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

if ! out=$("$check" 2>&1); then
    echo "the check fails on the tree itself:"; echo "$out"; fail=1
fi

mkdir -p "$work/docs" "$work/src/game/duel" "$work/tests/game/duel"
cp "$root/docs/glossary.md" "$work/docs/"
touch "$work/src/game/duel/ManagerFruit.cpp" "$work/src/game/duel/DuelDialogs.h" \
      "$work/src/game/duel/GlavnaSkriptaParts.cpp" "$work/tests/game/duel/KomunikacijaTests.cpp" \
      "$work/src/game/duel/AskKomunikacija.h" "$work/tests/game/duel/PrviMeniTests.cpp"
if ! out=$("$check" "$work" 2>&1); then
    echo "the check fails on pinned and English names:"; echo "$out"; fail=1
fi

for planted in src/game/duel/DuelDijalozi.h tests/game/duel/TablaTests.cpp src/game/duel/Imena.h \
               src/game/duel/ManagerFruitZvuk.cpp src/game/duel/prikaz_table.cpp; do
    touch "$work/$planted"
    if out=$("$check" "$work" 2>&1); then
        echo "the check passes with $planted planted"; fail=1
    elif ! grep -q "^$planted:" <<<"$out"; then
        echo "the check fails with $planted planted but does not name it:"; echo "$out"; fail=1
    fi
    rm "$work/$planted"
done

sed -i '/^## Pinned names/,/^## /{/^| `/d}' "$work/docs/glossary.md"
if "$check" "$work" >/dev/null 2>&1; then
    echo "the check passes when the glossary pins nothing"; fail=1
fi
exit $fail
